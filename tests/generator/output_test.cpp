// What the program writes for the counts and arguments users give it.
#include "support/case_name.h"
#include "support/driver.h"

#include <csignal>
#include <gtest/gtest.h>

namespace
{

struct Case {
	std::vector<std::string> args;
	long long n; // the count the arguments must come to
};

// The rows of MatchesReferenceForEachWayOfGivingTheCount, each a test;
// the test of a small stack shares its fixture.
class Output : public testing::TestWithParam<Case>
{
};

// Byte-exact against the reference: edges, order, format and the weights
// drawn from rand() after seeding with the clock's second.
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

TEST_P(Output, MatchesReferenceForEachWayOfGivingTheCount)
{
	const Case &c = GetParam();
	Invocation opt;
	opt.args = c.args;
	std::string want;
	Result r = run_seeded(opt, c.n, &want);
	std::string shown = c.args.empty() ? "(none)" : c.args[0];
	EXPECT_TRUE(r.exited(0)) << shown;
	EXPECT_EQ(r.err, "") << shown;
	EXPECT_EQ(first_difference(r.out, want), "") << shown;
}

INSTANTIATE_TEST_SUITE_P(, Output, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case> &info) {
	                         std::string name;
	                         for (const std::string &a : info.param.args)
		                         name += (name.empty() ? "" : "_") +
		                                 spelled(a);
	                         return name.empty() ? "none" : name;
                         });

// Nothing large lives on the stack, so a small stack limit changes nothing.
TEST_F(Output, SmallStackLimit)
{
	Invocation opt;
	opt.args = {"100000"};
	opt.stack_limit = 32 << 10;
	std::string want;
	Result r = run_seeded(opt, 100000, &want);
	EXPECT_TRUE(r.exited(0)) << r.status;
	EXPECT_EQ(first_difference(r.out, want), "");
}

} // namespace
