// doubling-chain-seed takes its options as Unix tools take them.
#include "seed_fixtures.h"

#include <gtest/gtest.h>

namespace
{

// Help and version on standard output with status 0; a wrong option gets
// getopt's word and the usage on standard error, status 2; "--" lets a
// file's name start with "-".
TEST(SeedOptions, AsUnixToolsTakeThem)
{
	Scratch dir;
	write_file(dir / "-g.txt", expected(10, fixture_second));
	const std::string usage =
	    "usage: doubling-chain-seed [-j JOBS] [-H] "
	    "[FILE]...\n"
	    "       doubling-chain-seed [-j JOBS] --check "
	    "[--quiet | --status] [LIST]...\n"
	    "       doubling-chain-seed [-j JOBS] --make "
	    "SECOND N [--part K/P]\n"
	    "       doubling-chain-seed --help | "
	    "--version\n";
	const std::string in_dir =
	    "cd " + quote(dir.path) + " && " + quote(DOUBLING_CHAIN_SEED) + " ";
	const struct {
		std::string command;
		int status;
		std::string out_starts, err_has;
	} cases[] = {
	    {"--help", 0, usage, ""},
	    {"-h", 0, usage, ""},
	    {"--version", 0, "doubling-chain-seed " EXPECTED_VERSION "\n", ""},
	    // --version has no short form.
	    {"-V", 2, "", "invalid option -- 'V'\n" + usage},
	    {"--bogus", 2, "", "unrecognized option '--bogus'\n" + usage},
	    {"-x", 2, "", "invalid option -- 'x'\n" + usage},
	    {"--make=5 10", 2, "", "option '--make' doesn't allow"},
	    {"-- -g.txt", 0, "1797595200 10\n", ""},
	    {"-g.txt", 2, "", "invalid option -- 'g'\n" + usage},
	    {"- < -g.txt", 0, "1797595200 10\n", ""},
	    {"< -g.txt", 0, "1797595200 10\n", ""},
	    {"-- - < -g.txt", 0, "1797595200 10\n", ""},
	    {"-g.txt -g.txt", 2, "", "invalid option"},
	    {"-- -g.txt -g.txt", 0,
	     "1797595200 10 -g.txt\n1797595200 10 -g.txt\n", ""},
	    {"-c -m 5 10", 2, "",
	     "doubling-chain-seed: --make and --check cannot be used "
	     "together\n"},
	    {"-H -- -g.txt", 0, "1797595200 10 -g.txt\n", ""},
	    // -j at its bounds: 1 and 1024 threads.
	    {"-j 1024 -- -g.txt", 0, "1797595200 10\n", ""},
	    {"--jobs=1 -c /dev/null", 2, "", "/dev/null: no lines to check"},
	    {"--quiet -- -g.txt", 2, "",
	     "doubling-chain-seed: --quiet is only for --check\n"},
	    {"--status < -g.txt", 2, "",
	     "doubling-chain-seed: --status is only for --check\n"},
	    {"--quiet=1 -c", 2, "", "option '--quiet' doesn't allow"},
	    // An operand in a message is escaped, as names are.
	    {"-m 5 $'1\\n0'", 2, "",
	     "doubling-chain-seed: N must be a whole number from 0 to "
	     "2147483647, not \"1\\n0\"\n"},
	};
	for (auto &c : cases) {
		Result r = shell(in_dir + c.command + " || exit $?");
		EXPECT_TRUE(r.exited(c.status)) << c.command << " " << r.err;
		EXPECT_EQ(r.out.substr(0, c.out_starts.size()), c.out_starts)
		    << c.command;
		if (c.out_starts.empty()) {
			EXPECT_EQ(r.out, "") << c.command;
		}
		if (c.err_has.empty()) {
			EXPECT_EQ(r.err, "") << c.command;
		} else {
			EXPECT_NE(r.err.find(c.err_has), std::string::npos)
			    << c.command << ": " << r.err;
		}
	}
}

} // namespace
