// Where the library cannot go in a test's time, a jump of a + m + b values
// must agree with a leap of b from the point m values after the jump of a.
// The largest run of the tool draws 64424509410 values.
#include "draws/model.h"
#include "support/rand_values.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

using namespace doubling_chain;

namespace
{

struct Leapt {
	uint32_t seed;
	uint64_t a, m, b;
};

class RandModelLeapt : public testing::TestWithParam<Leapt>
{
};

const uint64_t most = 64424509410;
const uint64_t top = uint64_t(1) << 36;
const Leapt leapt[] = {
    {1, 0, 0, 0},
    {1, 0, 0, 1},
    {1, 0, 1, 30},
    {1, 10, 21, 31},
    {2147483648u, 1000, 40, 999999},
    {4294967295u, most - top / 4, 17, top / 4 - 17},
    {1700000000, top / 2, 0, most - top / 2},
    {0, 3, 31, most},
    {2147483647u, most - 1, 1, 1},
};

TEST_P(RandModelLeapt, JumpsByTwoRoutes)
{
	const Leapt r = GetParam();
	draws::Stream s = draws::jump(r.seed, r.a);
	for (uint64_t i = 0; i < r.m; i++)
		s.next();
	draws::advance(s, draws::leap(r.b));
	EXPECT_EQ(draws(s), draws(draws::jump(r.seed, r.a + r.m + r.b)))
	    << "seed " << r.seed << ", " << r.a << ", " << r.m
	    << " drawn, then a leap of " << r.b;
}

INSTANTIATE_TEST_SUITE_P(, RandModelLeapt, testing::ValuesIn(leapt),
                         [](const testing::TestParamInfo<Leapt> &info) {
	                         const Leapt &r = info.param;
	                         return "seed_" + std::to_string(r.seed) +
	                                "_jump_" + std::to_string(r.a) +
	                                "_draw_" + std::to_string(r.m) +
	                                "_leap_" + std::to_string(r.b);
                         });

} // namespace
