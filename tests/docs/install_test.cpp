// Installing puts the programs, the pages, the documents, the library and
// the Python module where the shell, man, compilers, CMake, pkg-config and
// python3 look for them, and lists them for their removal.
#include "support/driver.h"
#include "support/install.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace
{

namespace fs = std::filesystem;

TEST(Install, PutsEveryComponentUnderThePrefix)
{
	// Each component installed by name, as the README's install has
	// them all, lists what it put there in its own list: the list of
	// the user's own install, build/install_manifest.txt, which the
	// README's removal reads, stays as it was.
	Scratch scratch;
	const std::string prefix = scratch / "prefix";
	std::vector<std::string> listed;
	Result r = install_under(prefix, &listed);
	ASSERT_TRUE(r.exited(0)) << r.err;

	Invocation opt;
	opt.program = prefix + "/bin/doubling-chain";
	opt.args = {"2"};
	Result ran = run(opt);
	EXPECT_TRUE(ran.exited(0));
	EXPECT_EQ(ran.out.rfind("v1 v2 ", 0), 0u);

	opt.program = prefix + "/bin/doubling-chain-seed";
	opt.args = {"--version"};
	EXPECT_EQ(run(opt).out, "doubling-chain-seed " EXPECTED_VERSION "\n");

	// The pages compressed, as Debian installs them, each in the folder
	// of its section.
	for (std::string page :
	     {GENERATOR_PAGE, SEED_PAGE, PARTS_PAGE, LIBRARY_PAGE}) {
		std::string name = page.substr(page.rfind('/') + 1);
		Result z =
		    shell("zcat " + quote(prefix + "/share/man/man" +
		                          name.back() + "/" + name + ".gz"));
		EXPECT_TRUE(z.exited(0)) << name << " " << z.err;
		EXPECT_EQ(z.out, read_file(page)) << name;
	}
	EXPECT_EQ(read_file(prefix + "/share/doc/doubling-chain/LICENSE"),
	          read_file(PROJECT_DIR "/LICENSE"));
	// Debian's copyright file holds the licence's terms.
	std::string copyright =
	    read_file(prefix + "/share/doc/doubling-chain/copyright");
	EXPECT_NE(copyright.find("License: Expat\n Permission is hereby "
	                         "granted"),
	          std::string::npos)
	    << copyright;
	Result log = shell(
	    "zcat " + quote(prefix + "/share/doc/doubling-chain/changelog.gz"));
	EXPECT_EQ(log.out.rfind("doubling-chain (" EXPECTED_VERSION ") ", 0),
	          0u)
	    << log.out;

	// The library: the file of its version, the link of its SONAME,
	// which the loader follows, and the link that -ldoubling-chain
	// finds; the static one, the header, and the files that CMake and
	// pkg-config read, the latter naming this prefix.
	const std::string lib = prefix + "/" INSTALL_LIBDIR;
	EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(
	    lib + "/libdoubling-chain.so." EXPECTED_VERSION)));
	std::error_code ec;
	EXPECT_EQ(fs::read_symlink(lib + "/libdoubling-chain.so.1", ec),
	          "libdoubling-chain.so." EXPECTED_VERSION);
	EXPECT_EQ(fs::read_symlink(lib + "/libdoubling-chain.so", ec),
	          "libdoubling-chain.so.1");
	Result soname =
	    shell("objdump -p " + quote(lib + "/libdoubling-chain.so.1") +
	          " | awk '$1 == \"SONAME\" { print $2 }'");
	EXPECT_EQ(soname.out, "libdoubling-chain.so.1\n") << soname.err;
	EXPECT_EQ(read_file(lib + "/libdoubling-chain.a").rfind("!<arch>\n", 0),
	          0u);
	EXPECT_EQ(
	    read_file(prefix + "/include/doubling-chain/doubling-chain.h"),
	    read_file(PROJECT_DIR "/include/doubling-chain/doubling-chain.h"));
	// The pkg-config file names the folders of the prefix wherever it
	// is, as where a tarball of it is unpacked.
	if (installed("pkg-config")) {
		const std::string moved = quote(prefix + "-moved");
		Result pc = shell(
		    "cp -a " + quote(prefix) + " " + moved +
		    "\nexport PKG_CONFIG_PATH=" + moved +
		    "/" INSTALL_LIBDIR "/pkgconfig\n"
		    // pkg-config writes a space in a path after a backslash.
		    "got=$(for v in includedir libdir; do "
		    "p=$(pkg-config --variable=$v doubling-chain); "
		    "realpath \"${p//\\\\ / }\"; done)\n"
		    "want=$(realpath " +
		    moved + "/include " + moved +
		    "/" INSTALL_LIBDIR ")\n"
		    "rm -rf " +
		    moved + "\n[ \"$got\" = \"$want\" ] || echo \"$got\"\n");
		EXPECT_TRUE(pc.exited(0)) << pc.err;
		EXPECT_EQ(pc.out, "");
	}

	// Exactly these files, and the list holds every one of them: none
	// of those that only Debian's packages hold, such as their
	// documents in share/doc/libdoubling-chain1.
	const std::string libdir = INSTALL_LIBDIR "/",
	                  package = libdir + "cmake/doubling-chain/";
	std::vector<std::string> want = {
	    "bin/doubling-chain",
	    "bin/doubling-chain-seed",
	    "include/doubling-chain/doubling-chain.h",
	    package + "doubling-chain-config-version.cmake",
	    package + "doubling-chain-config.cmake",
	    package + "doubling-chain-targets-" BUILD_CONFIG ".cmake",
	    package + "doubling-chain-targets.cmake",
	    libdir + "libdoubling-chain.a",
	    libdir + "libdoubling-chain.so",
	    libdir + "libdoubling-chain.so.1",
	    libdir + "libdoubling-chain.so." EXPECTED_VERSION,
	    libdir + "pkgconfig/doubling-chain.pc",
	    "share/doc/doubling-chain/LICENSE",
	    "share/doc/doubling-chain/changelog.gz",
	    "share/doc/doubling-chain/copyright",
	    "share/man/man1/doubling-chain-seed.1.gz",
	    "share/man/man1/doubling-chain.1.gz",
	    "share/man/man3/doubling-chain.3.gz",
	    "share/man/man7/doubling-chain-parts.7.gz",
	};
	std::vector<std::string> made;
	for (auto &entry : fs::recursive_directory_iterator(prefix))
		if (!entry.is_directory(ec))
			made.push_back(entry.path().string());
	std::sort(made.begin(), made.end());
	std::sort(listed.begin(), listed.end());
	EXPECT_EQ(joined(listed), joined(made));
	// And the Python module, where the build makes it, in the site
	// folder of its python3's version (tests/python/test_install.py
	// holds it to the one that python3 finds), here under a name for
	// any version.
	const std::vector<std::string> components = user_components();
	const bool python =
	    std::count(components.begin(), components.end(), "python") == 1;
	const std::regex module("lib/python3\\.[0-9]+/site-packages/"
	                        "doubling_chain\\.cpython-[^/]*\\.so");
	const std::string any_module =
	    "lib/python3.X/site-packages/doubling_chain.cpython-X.so";
	if (python)
		want.push_back(any_module);
	std::vector<std::string> relative;
	for (const std::string &path : made) {
		std::string file = path.substr(prefix.size() + 1);
		relative.push_back(python && std::regex_match(file, module)
		                       ? any_module
		                       : file);
	}
	std::sort(want.begin(), want.end());
	EXPECT_EQ(joined(relative), joined(want));
}

} // namespace
