// The examples a user copies, built and run as a user would, against the
// library installed in a scratch prefix: through find_package, through
// pkg-config, the static library, an MPI program on four ranks, and the
// Python module's script.
#include "support/driver.h"
#include "support/install.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

const std::string lightest =
    "8977 edges; from v1 the lightest goes to v257, weight 6\n";

class Examples : public testing::Test
{
      protected:
	// The project installed once for the suite, each component by name,
	// so that build/install_manifest.txt, the user's own, stays as it
	// was.
	static void SetUpTestSuite()
	{
		dir = new Scratch;
		Result r = install_under(prefix());
		ASSERT_TRUE(r.exited(0)) << r.err;
	}
	void SetUp() override
	{
		if (SANITIZED)
			GTEST_SKIP()
			    << "the library is built under the "
			       "sanitizers, whose runtimes a program of "
			       "one's own does not load";
	}
	static void TearDownTestSuite()
	{
		delete dir;
	}
	static std::string prefix()
	{
		return *dir / "prefix";
	}
	static const Scratch *dir;

	// Configures and builds the example's folder (or the one given)
	// against the prefix, in a folder of its own.
	static Result built(const std::string &source, const std::string &to)
	{
		return shell(quote(CMAKE_PROGRAM) + " -S " + quote(source) +
		                 " -B " + quote(to) +
		                 " -DCMAKE_PREFIX_PATH=" + quote(prefix()) +
		                 " >/dev/null && " + quote(CMAKE_PROGRAM) +
		                 " --build " + quote(to) + " >/dev/null",
		             300);
	}
};
const Scratch *Examples::dir = nullptr;

TEST_F(Examples, FindPackage)
{
	ASSERT_TRUE(
	    built(PROJECT_DIR "/examples/shortest", *dir / "find-package")
	        .exited(0));
	expect_run(shell(quote(*dir / "find-package/shortest")), 0, lightest,
	           "");
}

TEST_F(Examples, PkgConfig)
{
	if (!installed("pkg-config"))
		GTEST_SKIP() << not_installed("pkg-config");
	const std::string pc =
	    "PKG_CONFIG_PATH=" + quote(prefix() + "/lib/pkgconfig");
	// pkg-config writes a space in a path after a backslash, which eval
	// takes back.
	Result r =
	    shell("cd " + quote(dir->path) + " && eval \"g++ -std=c++17 " +
	              quote(PROJECT_DIR "/examples/shortest/shortest.cpp") +
	              " $(" + pc +
	              " pkg-config --cflags --libs doubling-chain) "
	              "-Wl,-rpath,$(" +
	              pc +
	              " pkg-config --variable=libdir doubling-chain) -o "
	              "shortest-pc\" "
	              "&& ./shortest-pc",
	          300);
	expect_run(r, 0, lightest, "");
}

// A program linked to the static library needs no shared one to run.
TEST_F(Examples, StaticLibrary)
{
	const std::string source = *dir / "static";
	shell("mkdir -p " + quote(source) + " && cp " +
	      quote(PROJECT_DIR "/examples/shortest/shortest.cpp") + " " +
	      quote(source));
	write_file(source + "/CMakeLists.txt",
	           "cmake_minimum_required(VERSION 3.20)\n"
	           "project(shortest LANGUAGES CXX)\n"
	           "find_package(doubling-chain 1 CONFIG REQUIRED)\n"
	           "add_executable(shortest shortest.cpp)\n"
	           "target_link_libraries(shortest PRIVATE "
	           "doubling-chain::doubling-chain-static)\n");
	ASSERT_TRUE(built(source, *dir / "static-build").exited(0));
	const std::string program = *dir / "static-build/shortest";
	expect_run(shell(quote(program)), 0, lightest, "");
	EXPECT_EQ(shell("ldd " + quote(program)).out.find("doubling-chain"),
	          std::string::npos);
}

// Four ranks, each with its part in memory: their weights add up to the
// whole graph's.
TEST_F(Examples, MpiRanksMakeTheirParts)
{
	if (!installed("mpicxx") || !installed("mpirun"))
		GTEST_SKIP() << not_installed("mpicxx")
		             << " (libopenmpi-dev, openmpi-bin)";
	ASSERT_TRUE(built(PROJECT_DIR "/examples/mpi", *dir / "mpi").exited(0));
	const std::string root = geteuid() == 0
	                             ? "OMPI_ALLOW_RUN_AS_ROOT=1 "
	                               "OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1 "
	                             : "";
	expect_run(shell(root + "mpirun --oversubscribe -np 4 " +
	                     quote(*dir / "mpi/parts"),
	                 300),
	           0,
	           "4 parts: 1568929 edges, weight 784737023; the whole: "
	           "1568929 edges, weight 784737023\n",
	           "");
}

// The script, on Debian's python3, takes the module from where the
// install put it for the prefix, which a prefix of one's own puts on
// PYTHONPATH.
TEST_F(Examples, PythonLoadsTheGraph)
{
	const std::vector<std::string> c = user_components();
	if (std::find(c.begin(), c.end(), "python") == c.end())
		GTEST_SKIP() << "the build made no Python module";
	if (!shell("/usr/bin/python3 -c 'import scipy, networkx'").exited(0))
		GTEST_SKIP() << "Debian's python3-scipy and python3-networkx "
		                "are not installed";
	const std::string python = "/usr/bin/python3 ";
	Result r = shell("export PYTHONPATH=\"$(" + python +
	                     quote(PROJECT_DIR "/python/site-folder.py") + " " +
	                     quote(prefix()) + ")\"\n" + python +
	                     quote(PROJECT_DIR "/examples/python/load.py"),
	                 300);
	expect_run(r, 0,
	           "8977 edges, weighing 4517085; the first v1 v2 79\n"
	           "SciPy: 585.0\nNetworkX: 585\n",
	           "");
}

} // namespace
