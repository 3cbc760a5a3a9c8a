// doubling-chain-seed --make writes the graph of a given second again,
// byte for byte what the generator writes in that second.
#include "seed_fixtures.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

// Byte for byte what the generator writes when its clock is pinned to the
// second, for seconds where glibc's seeding changes course and one of
// today, and for counts from the empty graph to one of many blocks. The
// clock is pinned by libfaketime preloaded, not by the faketime command,
// which stops when a semaphore of its process's number is left in
// /dev/shm by one that died; no-sem, or FAKETIME_DISABLE_SHM where
// libfaketime knows it, keeps libfaketime from making one of its own.
TEST(Make, WritesWhatThePinnedGeneratorWrites)
{
	if (!std::filesystem::exists(LIBFAKETIME))
		GTEST_SKIP() << "libfaketime.so.1 is not installed (Debian "
		                "package libfaketime): the generator is "
		                "pinned with it";
	const std::string pin = user_env() +
	                        "TZ=UTC LD_PRELOAD=" + quote(NO_SEM) + ":" +
	                        quote(LIBFAKETIME) + " FAKETIME_DISABLE_SHM=1";
	const unsigned today = unsigned(time(nullptr)) - 3600;
	for (unsigned second :
	     {0u, 1u, 2147483647u, 2147483648u, 4294967295u, today}) {
		for (long long n : {0, 1, 2, 3, 10, 1000, 65537}) {
			std::string s = std::to_string(second),
			            count = std::to_string(n);
			Result pinned =
			    shell(pin + " FAKETIME=\"$(date -u -d @" + s +
			          " '+%F %T')\" doubling-chain " + count);
			ASSERT_TRUE(pinned.exited(0)) << s << " " << pinned.err;
			EXPECT_EQ(pinned.err, "") << s;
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

// The largest operands are taken: the graph on 2147483647 vertices starts
// as every graph does, and its reader hangs up.
TEST(Make, TakesTheLargestOperands)
{
	Options opt;
	opt.program = DOUBLING_CHAIN_SEED;
	opt.args = {"--make", "4294967295", "2147483647"};
	opt.close_after = 100;
	Result r = run(opt);
	EXPECT_TRUE(r.killed_by(SIGPIPE)) << r.status << " " << r.err;
	EXPECT_EQ(r.out, expected(2147483647, 4294967295u, 10).substr(0, 100));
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
	    // 2^64 - 1, and 2^64, past what 64 bits hold.
	    {{"-m", "18446744073709551615", "10"},
	     second + "\"18446744073709551615\""},
	    {{"-m", "18446744073709551616", "10"},
	     second + "\"18446744073709551616\""},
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

} // namespace
