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
	    "[--quiet | --status] [--strict]\n"
	    "                           [LIST]...\n"
	    "       doubling-chain-seed [-j JOBS] --make "
	    "SECOND N [--part K/P]\n"
	    "       doubling-chain-seed --split SECOND N P "
	    "[PATTERN]\n"
	    "       doubling-chain-seed --help | "
	    "--version\n";
	// By its name on PATH, as getopt's messages name it so.
	const std::string in_dir =
	    user_env() + "cd " + quote(dir.path) + " && doubling-chain-seed ";
	const std::string tool = "doubling-chain-seed: ";
	const std::string jobs =
	    tool + "-j must be a whole number from 1 to 1024, not ";
	const struct {
		std::string command;
		int status;
		std::string out_starts, err;
	} cases[] = {
	    {"--help", 0, usage, ""},
	    {"-h", 0, usage, ""},
	    {"--version", 0, "doubling-chain-seed " EXPECTED_VERSION "\n", ""},
	    // --version has no short form.
	    {"-V", 2, "", tool + "invalid option -- 'V'\n" + usage},
	    {"--bogus", 2, "",
	     tool + "unrecognized option '--bogus'\n" + usage},
	    {"-x", 2, "", tool + "invalid option -- 'x'\n" + usage},
	    {"--make=5 10", 2, "",
	     tool + "option '--make' doesn't allow an argument\n" + usage},
	    {"-- -g.txt", 0, "1797595200 10\n", ""},
	    {"-g.txt", 2, "", tool + "invalid option -- 'g'\n" + usage},
	    {"- < -g.txt", 0, "1797595200 10\n", ""},
	    {"< -g.txt", 0, "1797595200 10\n", ""},
	    {"-- - < -g.txt", 0, "1797595200 10\n", ""},
	    {"-g.txt -g.txt", 2, "", tool + "invalid option -- 'g'\n" + usage},
	    {"-- -g.txt -g.txt", 0,
	     "1797595200 10 -g.txt\n1797595200 10 -g.txt\n", ""},
	    {"-c -m 5 10", 2, "",
	     tool + "--make and --check cannot be used together\n"},
	    {"-H -- -g.txt", 0, "1797595200 10 -g.txt\n", ""},
	    // -j: from 1 to 1024 threads, in plain digits.
	    {"-j 1024 -- -g.txt", 0, "1797595200 10\n", ""},
	    {"--jobs=1 -c /dev/null", 2, "",
	     tool + "/dev/null: no lines to check\n"},
	    {"-j 0 -m 5 10", 2, "", jobs + "\"0\"\n"},
	    {"-j 1025 -m 5 10", 2, "", jobs + "\"1025\"\n"},
	    {"-j +4 -m 5 10", 2, "", jobs + "\"+4\"\n"},
	    {"-j four -m 5 10", 2, "", jobs + "\"four\"\n"},
	    {"--jobs= -m 5 10", 2, "", jobs + "\"\"\n"},
	    // Options of one form given to another.
	    {"--quiet -- -g.txt", 2, "",
	     tool + "--quiet is only for --check\n"},
	    {"--status < -g.txt", 2, "",
	     tool + "--status is only for --check\n"},
	    {"--strict -m 5 10", 2, "",
	     tool + "--strict is only for --check\n"},
	    {"--quiet=1 -c", 2, "",
	     tool + "option '--quiet' doesn't allow an argument\n" + usage},
	    {"--part 1/4 g.txt", 2, "", tool + "--part is only for --make\n"},
	    {"-c --part 1/4", 2, "", tool + "--part is only for --make\n"},
	    // An operand in a message is escaped, as names are.
	    {"-m 5 $'1\\n0'", 2, "",
	     tool + "N must be a whole number from 0 to 2147483647, not "
	            "\"1\\n0\"\n"},
	};
	for (auto &c : cases) {
		Result r = shell(in_dir + c.command + " || exit $?");
		EXPECT_TRUE(r.exited(c.status)) << c.command << " " << r.err;
		EXPECT_EQ(r.out.substr(0, c.out_starts.size()), c.out_starts)
		    << c.command;
		if (c.out_starts.empty()) {
			EXPECT_EQ(r.out, "") << c.command;
		}
		EXPECT_EQ(r.err, c.err) << c.command;
	}
}

} // namespace
