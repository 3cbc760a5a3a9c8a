// What the program writes for the counts and arguments users give it.
#include "support/driver.h"

#include <csignal>
#include <gtest/gtest.h>

namespace
{

struct Case {
	std::vector<std::string> args;
	long long n; // the count the arguments must come to
};

// Byte-exact against the reference: edges, order, format and the weights
// drawn from rand() after seeding with the clock's second.
TEST(Output, MatchesReferenceForEachWayOfGivingTheCount)
{
	const Case cases[] = {
	    {{}, 10},
	    {{"2"}, 2},
	    {{"3"}, 3},
	    {{"5"}, 5},
	    {{"10"}, 10},
	    {{"100"}, 100},
	    {{"5", "7"}, 10}, // two arguments: ignored, the default
	    {{"5", "7", "9"}, 10},
	    {{"0"}, 0},
	    {{"1"}, 1},
	    {{"-5"}, 0},
	    {{""}, 0},
	    {{"abc"}, 0},
	    {{"12abc"}, 12},
	    {{" +7"}, 7},
	    {{"\t\n 9"}, 9},
	    {{"007"}, 7},
	    {{"+-3"}, 0},
	    {{"- 3"}, 0},
	    {{"3.9"}, 3},
	    {{"0x10"}, 0},
	    // Below the 32-bit range: empty, where wrapping would give 10.
	    {{"-4294967286"}, 0},
	    {{"-99999999999999999999999"}, 0},
	    // There are no options: they are read as counts, or ignored.
	    {{"--help"}, 0},
	    {{"-h"}, 0},
	    {{"-n", "5"}, 10},
	    {{"1e6"}, 1},
	    {{"1,000"}, 1},
	    // Every digit carry of the destinations (9 -> 10, 99999 ->
	    // 100000, ...) and many source vertices of each length.
	    {{"1000"}, 1000},
	    {{"10001"}, 10001},
	    {{"100001"}, 100001},
	};
	for (const Case &c : cases) {
		Invocation opt;
		opt.args = c.args;
		std::string want;
		Result r = run_seeded(opt, c.n, &want);
		std::string shown = c.args.empty() ? "(none)" : c.args[0];
		EXPECT_TRUE(r.exited(0)) << shown;
		EXPECT_EQ(r.err, "") << shown;
		EXPECT_EQ(first_difference(r.out, want), "") << shown;
	}
}

// Nothing large lives on the stack, so a small stack limit changes nothing.
TEST(Output, SmallStackLimit)
{
	Invocation opt;
	opt.args = {"100000"};
	opt.stack_limit = 32 << 10;
	std::string want;
	Result r = run_seeded(opt, 100000, &want);
	EXPECT_TRUE(r.exited(0)) << r.status;
	EXPECT_EQ(first_difference(r.out, want), "");
}

// The shape of the output, checked without the reference.
TEST(Output, LineCountLastLineAndWeightRange)
{
	const std::pair<long long, long long> counts[] = {
	    {1, 0},     {2, 1},       {3, 3},          {4, 5},
	    {5, 8},     {8, 17},      {10, 25},        {16, 49},
	    {100, 573}, {1000, 8977}, {65537, 983058}, {100000, 1568929},
	};
	for (auto [n, want] : counts) {
		Result r = run_args({std::to_string(n)});
		ASSERT_TRUE(r.exited(0)) << n;
		std::vector<std::string> got = lines(r.out);
		ASSERT_EQ((long long)got.size(), want) << n;
		if (n < 2)
			continue;
		EXPECT_EQ(r.out.back(), '\n');
		std::string last = "v" + std::to_string(n - 1) + " v" +
		                   std::to_string(n) + " ";
		EXPECT_EQ(got.back().rfind(last, 0), 0u) << got.back();
		int lo = 1000, hi = 0;
		for (const std::string &l : got) {
			int w = std::stoi(l.substr(l.rfind(' ') + 1));
			lo = std::min(lo, w);
			hi = std::max(hi, w);
		}
		EXPECT_GE(lo, 1) << n;
		EXPECT_LE(hi, 999) << n;
	}
}

// Counts past 2^30 step beyond the 32-bit range; counts past 2^31 - 1
// saturate. Read vertex 1's edges and the next line, then hang up: the
// program must end by SIGPIPE, as in any pipeline.
TEST(Output, HugeCountsStartRightAndEndOnHangUp)
{
	const struct {
		const char *arg;
		long long n;
	} cases[] = {
	    {"1073741824", 1073741824}, // 2^30: vertex 1 has 30 edges
	    {"1073741825", 1073741825}, // 2^30 + 1: it has 31
	    {"2147483647", 2147483647},
	    {"2147483648", 2147483647}, // saturated
	    {"4294967306", 2147483647}, // glibc's atoi would say 10
	    {"99999999999999999999", 2147483647},
	};
	for (auto &c : cases) {
		Invocation opt;
		opt.args = {c.arg};
		opt.close_after = 4096;
		std::string want;
		Result r = run_seeded(opt, c.n, &want, 32);
		EXPECT_TRUE(r.killed_by(SIGPIPE)) << c.arg << " " << r.status;
		EXPECT_EQ(r.err, "") << c.arg;
		EXPECT_EQ(r.out.substr(0, want.size()), want) << c.arg;
	}
}

} // namespace
