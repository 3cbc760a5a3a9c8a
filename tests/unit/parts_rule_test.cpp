// Part k holds the sources from floor((k - 1) n / p) + 1 to floor(k n / p),
// in 64 bits where k n passes 2^31; past the last source, none.
#include "chain/parts.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace doubling_chain::chain;

namespace
{

struct Sources {
	int n, k, p, first, last;
};

class PartsRule : public testing::TestWithParam<Sources>
{
};

const Sources parts[] = {
    {2147483647, 1, 2147483647, 1, 2},
    {2147483647, 2147483646, 2147483647, 2147483646, 2147483647},
    {2147483647, 2147483647, 2147483647, 2147483647, 2147483647},
    {2147483647, 32, 64, 1040187392, 1073741824},
    {1000, 2, 3, 334, 667},
    {10, 6, 20, 3, 4},
    {10, 20, 20, 10, 10},
};

TEST_P(PartsRule, AtTheLargestCounts)
{
	const Sources &c = GetParam();
	Part part = part_of(c.n, c.k, c.p);
	EXPECT_EQ(part.first, c.first) << c.k << "/" << c.p;
	EXPECT_EQ(part.last, c.last) << c.k << "/" << c.p;
}

INSTANTIATE_TEST_SUITE_P(, PartsRule, testing::ValuesIn(parts),
                         [](const testing::TestParamInfo<Sources> &info) {
	                         return "n" + std::to_string(info.param.n) +
	                                "_part_" +
	                                std::to_string(info.param.k) + "_of_" +
	                                std::to_string(info.param.p);
                         });

} // namespace
