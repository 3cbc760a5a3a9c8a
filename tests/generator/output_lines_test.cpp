// The shape of the output, checked without the reference: its line count,
// its last line and the range of its weights.
#include "support/driver.h"

#include <gtest/gtest.h>

namespace
{

// Runs the generator for a range of vertex counts and checks what holds whatever weights are
// drawn: how many lines there are, which edge comes last, and that the weights stay within 1 to
// 999.
struct Count {
	long long n, lines;
};

class OutputLines : public testing::TestWithParam<Count>
{
};

// Each power of two below n adds n minus that power edges: for 10, 9 + 8 + 6 + 2 = 25.
const Count counts[] = {
    {1, 0},     {2, 1},       {3, 3},          {4, 5},
    {5, 8},     {8, 17},      {10, 25},        {16, 49},
    {100, 573}, {1000, 8977}, {65537, 983058}, {100000, 1568929},
};

TEST_P(OutputLines, LineCountLastLineAndWeightRange)
{
	const auto [n, want] = GetParam();
	Result r = run_args({std::to_string(n)});
	ASSERT_TRUE(r.exited(0)) << n;
	std::vector<std::string> got = lines(r.out);
	ASSERT_EQ((long long)got.size(), want) << n;
	// One vertex has no edges, and back() on the empty output would be undefined.
	if (n < 2)
		return;
	EXPECT_EQ(r.out.back(), '\n');
	std::string last =
	    "v" + std::to_string(n - 1) + " v" + std::to_string(n) + " ";
	EXPECT_EQ(got.back().rfind(last, 0), 0u) << got.back();
	// Both start outside the range, so the first valid weight replaces both.
	int lo = 1000, hi = 0;
	for (const std::string &l : got) {
		int w = std::stoi(l.substr(l.rfind(' ') + 1));
		lo = std::min(lo, w);
		hi = std::max(hi, w);
	}
	EXPECT_GE(lo, 1) << n;
	EXPECT_LE(hi, 999) << n;
}

INSTANTIATE_TEST_SUITE_P(, OutputLines, testing::ValuesIn(counts),
                         [](const testing::TestParamInfo<Count> &info) {
	                         return "n" + std::to_string(info.param.n);
                         });

} // namespace
