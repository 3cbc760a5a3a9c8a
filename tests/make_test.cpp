// doubling-chain-seed --make writes the graph of a given second again, and
// the seed tool takes its options as Unix tools do.
#include "driver.h"

#include <csignal>
#include <gtest/gtest.h>

namespace
{

// Byte for byte what the generator writes when its clock is pinned to the
// second, for seconds where glibc's seeding changes course and one of
// today, and for counts from the empty graph to one of many blocks.
TEST(Make, WritesWhatThePinnedGeneratorWrites)
{
	if (!installed("faketime"))
		GTEST_SKIP() << "faketime is not installed (Debian package "
		                "faketime): the generator is pinned with it";
	const unsigned today = unsigned(time(nullptr)) - 3600;
	for (unsigned second :
	     {0u, 1u, 2147483647u, 2147483648u, 4294967295u, today}) {
		for (long long n : {0, 1, 2, 3, 10, 1000, 65537}) {
			std::string s = std::to_string(second),
			            count = std::to_string(n);
			Result pinned =
			    shell("TZ=UTC faketime -f \"$(date -u -d @" + s +
			          " '+%F %T')\" " + quote(DOUBLING_CHAIN) +
			          " " + count);
			ASSERT_TRUE(pinned.exited(0)) << s << " " << pinned.err;
			Result made = seed({"--make", s, count});
			EXPECT_TRUE(made.exited(0)) << s << " " << n;
			EXPECT_EQ(made.err, "");
			EXPECT_EQ(first_difference(made.out, pinned.out), "")
			    << s << " " << n;
			EXPECT_EQ(
			    first_difference(made.out, expected(n, second)), "")
			    << s << " " << n;
		}
	}
}

// The short option, the operands after "--", leading zeros.
TEST(Make, SpellingsOfTheSameGraph)
{
	const std::string want = expected(100, 1797595200u);
	for (const std::vector<std::string> &args :
	     std::vector<std::vector<std::string>>{
	         {"-m", "1797595200", "100"},
	         {"--make", "--", "1797595200", "100"},
	         {"1797595200", "--make", "0100"}}) {
		Result r = seed(args);
		EXPECT_TRUE(r.exited(0)) << args[0] << " " << r.err;
		EXPECT_EQ(first_difference(r.out, want), "") << args[0];
	}
}

// What --make writes, the seed tool tells again, from a pipe.
TEST(Make, RoundTripThroughThePipe)
{
	const unsigned second = unsigned(time(nullptr)) - 7200;
	for (long long n : {4, 1000, 65537}) {
		std::string s = std::to_string(second),
		            count = std::to_string(n);
		Result r =
		    shell(quote(DOUBLING_CHAIN_SEED) + " --make " + s + " " +
		          count + " | " + quote(DOUBLING_CHAIN_SEED));
		EXPECT_TRUE(r.exited(0)) << n << " " << r.err;
		EXPECT_EQ(r.out, s + " " + count + "\n");
		EXPECT_EQ(r.err, "");
	}
}

// Operands that are not plain decimal numbers in range, or too few or
// too many: status 2, nothing written, one line that names the operand.
TEST(Make, BadOperandsExitTwo)
{
	const std::string second = "SECOND must be a whole number from 0 to "
	                           "4294967295, not ",
	                  count = "N must be a whole number from 0 to "
	                          "2147483647, not ";
	const struct {
		std::vector<std::string> args;
		std::string says;
	} cases[] = {
	    {{"-m"}, "--make needs SECOND and N"},
	    {{"-m", "5"}, "--make needs SECOND and N"},
	    {{"-m", "5", "10", "7"}, "extra operand \"7\""},
	    {{"-m", "4294967296", "10"}, second + "\"4294967296\""},
	    {{"-m", "99999999999999999999999", "10"},
	     second + "\"99999999999999999999999\""},
	    {{"-m", "--", "-1", "10"}, second + "\"-1\""},
	    {{"-m", "+5", "10"}, second + "\"+5\""},
	    {{"-m", " 5", "10"}, second + "\" 5\""},
	    {{"-m", "", "10"}, second + "\"\""},
	    {{"-m", "5", "2147483648"}, count + "\"2147483648\""},
	    {{"-m", "5", "10 "}, count + "\"10 \""},
	    {{"-m", "5", "1e3"}, count + "\"1e3\""},
	    {{"-m", "5", "0x10"}, count + "\"0x10\""},
	    {{"-m", "5", "12abc"}, count + "\"12abc\""},
	};
	for (auto &c : cases) {
		Result r = seed(c.args);
		EXPECT_TRUE(r.exited(2)) << c.says << " " << r.err;
		EXPECT_EQ(r.out, "") << c.says;
		EXPECT_EQ(r.err, "doubling-chain-seed: " + c.says + "\n");
	}
}

// A failed write stops at once with a message and status 2; a reader that
// hangs up ends it by SIGPIPE, as it ends the generator.
TEST(Make, FailedWrites)
{
	Options opt;
	opt.program = DOUBLING_CHAIN_SEED;
	opt.args = {"--make", "1797595200", "100000"};
	opt.out_to = "/dev/full";
	Result r = run(opt);
	EXPECT_TRUE(r.exited(2)) << r.status;
	EXPECT_EQ(r.err, "doubling-chain-seed: write error: No space left on "
	                 "device\n");

	opt.out_to = "";
	opt.keep = 100;
	r = run(opt);
	EXPECT_TRUE(r.killed_by(SIGPIPE)) << r.status;
	EXPECT_EQ(r.err, "");

	opt.ignore_sigpipe = true;
	r = run(opt);
	EXPECT_TRUE(r.exited(2)) << r.status;
	EXPECT_EQ(r.err, "doubling-chain-seed: write error: Broken pipe\n");
}

// Help and version on standard output with status 0; a wrong option gets
// getopt's word and the usage on standard error, status 2; "--" lets a
// file's name start with "-".
TEST(SeedOptions, AsUnixToolsTakeThem)
{
	Scratch dir;
	write_file(dir / "-g.txt", expected(10, 1797595200u));
	const std::string usage = "usage: doubling-chain-seed [FILE]\n"
	                          "       doubling-chain-seed --make SECOND "
	                          "N\n";
	const std::string in_dir =
	    "cd " + quote(dir.path) + " && " + quote(DOUBLING_CHAIN_SEED) + " ";
	const struct {
		std::string command;
		int status;
		std::string out_starts, err_has;
	} cases[] = {
	    {"--help", 0, usage, ""},
	    {"-h", 0, usage, ""},
	    {"--version", 0, "doubling-chain-seed " VERSION "\n", ""},
	    {"--bogus", 2, "", "unrecognized option '--bogus'\n" + usage},
	    {"-x", 2, "", "invalid option -- 'x'\n" + usage},
	    {"--make=5 10", 2, "", "option '--make' doesn't allow"},
	    {"-- -g.txt", 0, "1797595200 10\n", ""},
	    {"-g.txt", 2, "", "invalid option -- 'g'\n" + usage},
	    {"- < -g.txt", 0, "1797595200 10\n", ""},
	    {"< -g.txt", 0, "1797595200 10\n", ""},
	    {"-- - < -g.txt", 0, "1797595200 10\n", ""},
	    {"-g.txt -g.txt", 2, "", "invalid option"},
	    {"-- -g.txt -g.txt", 2, "",
	     "doubling-chain-seed: extra operand \"-g.txt\"\n"},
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
