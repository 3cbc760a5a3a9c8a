// Where the library cannot go in a test's time, a jump of a + b values
// must agree with a jump of a and then b values drawn. The largest run of
// the tool draws 64424509410 values.
#include "draws/model.h"
#include "support/rand_values.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

using namespace doubling_chain;

namespace
{

struct Drawn {
	uint32_t seed;
	uint64_t a, b;
};

class RandModelDrawn : public testing::TestWithParam<Drawn>
{
};

const uint64_t most = 64424509410;
const uint64_t top = uint64_t(1) << 36;
const Drawn drawn[] = {
    {7, 0, 1},
    {7, 0, 31},
    {7, 5, 26},
    {7, 1, 100},
    {4294967295u, top - 1, 1},
    {1700000000, most - 77, 77},
    {2147483648u, most, 40},
};

TEST_P(RandModelDrawn, JumpsByTwoRoutes)
{
	const Drawn r = GetParam();
	draws::Stream s = draws::jump(r.seed, r.a);
	for (uint64_t i = 0; i < r.b; i++)
		s.next();
	EXPECT_EQ(draws(s), draws(draws::jump(r.seed, r.a + r.b)))
	    << "seed " << r.seed << ", " << r.a << " then " << r.b << " drawn";
}

INSTANTIATE_TEST_SUITE_P(, RandModelDrawn, testing::ValuesIn(drawn),
                         [](const testing::TestParamInfo<Drawn> &info) {
	                         const Drawn &r = info.param;
	                         return "seed_" + std::to_string(r.seed) +
	                                "_jump_" + std::to_string(r.a) +
	                                "_draw_" + std::to_string(r.b);
                         });

} // namespace
