// Installing puts the programs, the pages and the licence where the shell
// and man look for them.
#include "driver.h"

#include <gtest/gtest.h>

namespace
{

TEST(Install, PutsProgramManualAndLicenceUnderThePrefix)
{
	Scratch prefix;
	Result r = shell(quote(CMAKE_PROGRAM) + " --install " +
	                 quote(BUILD_DIR) + " --prefix " + quote(prefix.path));
	ASSERT_TRUE(r.exited(0)) << r.err;

	Options opt;
	opt.program = prefix / "bin/doubling-chain";
	opt.args = {"2"};
	Result ran = run(opt);
	EXPECT_TRUE(ran.exited(0));
	EXPECT_EQ(ran.out.rfind("v1 v2 ", 0), 0u);

	opt.program = prefix / "bin/doubling-chain-seed";
	opt.args = {"--version"};
	EXPECT_EQ(run(opt).out, "doubling-chain-seed " EXPECTED_VERSION "\n");

	// The pages compressed, as Debian installs them.
	for (std::string page : {GENERATOR_PAGE, SEED_PAGE}) {
		std::string name = page.substr(page.rfind('/') + 1);
		Result z =
		    shell("zcat " +
		          quote(prefix / ("share/man/man1/" + name + ".gz")));
		EXPECT_TRUE(z.exited(0)) << name << " " << z.err;
		EXPECT_EQ(z.out, read_file(page)) << name;
	}
	EXPECT_EQ(read_file(prefix / "share/doc/doubling-chain/LICENSE"),
	          read_file(PROJECT_DIR "/LICENSE"));
	// Debian's copyright file holds the licence's terms.
	std::string copyright =
	    read_file(prefix / "share/doc/doubling-chain/copyright");
	EXPECT_NE(copyright.find("License: Expat\n Permission is hereby "
	                         "granted"),
	          std::string::npos)
	    << copyright;
	Result log = shell(
	    "zcat " + quote(prefix / "share/doc/doubling-chain/changelog.gz"));
	EXPECT_EQ(log.out.rfind("doubling-chain (" EXPECTED_VERSION ") ", 0),
	          0u)
	    << log.out;
}

} // namespace
