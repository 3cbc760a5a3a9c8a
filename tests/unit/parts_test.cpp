// The parts of a graph one after another: the sources 1 to n - 1 once
// each, in order, whatever p is, and their lines add up to the graph's.
#include "chain/counts.h"
#include "chain/parts.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace doubling_chain;
using namespace doubling_chain::chain;

namespace
{

struct Split {
	int n, p;
};

class Parts : public testing::TestWithParam<Split>
{
};

const Split splits[] = {
    {0, 1},    {0, 3},     {1, 2},         {2, 1},          {2, 3},
    {10, 3},   {10, 9},    {10, 10},       {10, 11},        {10, 25},
    {1000, 7}, {4097, 64}, {65537, 65536}, {2147483647, 1}, {2147483647, 64},
};

TEST_P(Parts, ThePartsAreTheWholeInOrder)
{
	const Split &c = GetParam();
	int next = std::min(1, c.n);
	long long lines = 0;
	for (int k = 1; k <= c.p; k++) {
		Part part = part_of(c.n, k, c.p);
		ASSERT_EQ(part.first, next) << c.n << " " << k;
		ASSERT_LE(part.first, part.last) << c.n << " " << k;
		lines += chain::lines_before(c.n, part.last) -
		         chain::lines_before(c.n, part.first);
		next = part.last;
	}
	EXPECT_EQ(next, std::max(c.n, 0)) << c.n << " " << c.p;
	EXPECT_EQ(lines, chain::lines_of(c.n)) << c.n << " " << c.p;
}

INSTANTIATE_TEST_SUITE_P(, Parts, testing::ValuesIn(splits),
                         [](const testing::TestParamInfo<Split> &info) {
	                         return "n" + std::to_string(info.param.n) +
	                                "_in_" + std::to_string(info.param.p);
                         });

} // namespace
