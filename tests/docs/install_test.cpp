// Installing puts the programs, the pages and the licence where the shell
// and man look for them, and lists them for their removal.
#include "support/driver.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

TEST(Install, PutsProgramManualAndLicenceUnderThePrefix)
{
	// The install of one component by name, the only one, lists what it
	// put there in install_manifest_Unspecified.txt: the list of the
	// user's own install, build/install_manifest.txt, which the README's
	// removal reads, stays as it was.
	Scratch scratch;
	const std::string prefix = scratch / "prefix";
	const std::string listed_in =
	    BUILD_DIR "/install_manifest_Unspecified.txt";
	Result r = shell(quote(CMAKE_PROGRAM) + " --install " +
	                     quote(BUILD_DIR) + " --prefix " + quote(prefix) +
	                     " --component Unspecified >/dev/null",
	                 300);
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
	for (std::string page : {GENERATOR_PAGE, SEED_PAGE, PARTS_PAGE}) {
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

	// The list holds every file put under the prefix, and nothing else.
	std::vector<std::string> made, listed = lines(read_file(listed_in));
	for (auto &entry :
	     std::filesystem::recursive_directory_iterator(prefix))
		if (!entry.is_directory())
			made.push_back(entry.path().string());
	std::sort(made.begin(), made.end());
	std::sort(listed.begin(), listed.end());
	EXPECT_EQ(joined(listed), joined(made));
}

} // namespace
