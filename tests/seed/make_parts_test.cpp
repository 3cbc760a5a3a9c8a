// doubling-chain-seed --make of the parts of a graph, one after another.
#include "support/seed_fixtures.h"

#include <gtest/gtest.h>

namespace
{

struct Split {
	unsigned second;
	long long n, parts;
};

class MakeParts : public testing::TestWithParam<Split>
{
};

const Split splits[] = {
    {fixture_second, 0, 1},   {fixture_second, 0, 3},
    {fixture_second, 1, 2},   {fixture_second, 2, 1},
    {fixture_second, 2, 2},   {fixture_second, 2, 3},
    {fixture_second, 10, 3},  {fixture_second, 10, 9},
    {fixture_second, 10, 10}, {fixture_second, 10, 11},
    {4294967295u, 10, 25},    {0, 1000, 7},
    {2147483648u, 4097, 64},  {fixture_second, 300000, 5},
};

// The parts, in order, are the whole, whatever their number: more than
// the sources leaves some empty. Each starts where the rule puts it.
TEST_P(MakeParts, PartsMakeTheWholeInOrder)
{
	const Split &c = GetParam();
	const std::string whole = expected(c.n, c.second);
	for (const char *jobs : {"-j1", "-j4"}) {
		std::string all;
		for (long long k = 1; k <= c.parts; k++) {
			std::string part =
			    std::to_string(k) + "/" + std::to_string(c.parts);
			Result r =
			    seed({jobs, "--make", std::to_string(c.second),
			          std::to_string(c.n), "--part", part});
			ASSERT_TRUE(r.exited(0)) << part << " " << r.err;
			// Its first line is that of its first source.
			long long first = (k - 1) * c.n / c.parts + 1;
			if (!r.out.empty()) {
				EXPECT_EQ(
				    r.out.rfind(
				        "v" + std::to_string(first) + " v" +
				            std::to_string(first + 1) + " ",
				        0),
				    0u)
				    << c.n << " " << part;
			}
			all += r.out;
		}
		EXPECT_EQ(first_difference(all, whole), "")
		    << c.second << " " << c.n << " " << c.parts << " " << jobs;
	}
}

INSTANTIATE_TEST_SUITE_P(, MakeParts, testing::ValuesIn(splits),
                         [](const testing::TestParamInfo<Split> &info) {
	                         const Split &c = info.param;
	                         return std::to_string(c.second) + "_n" +
	                                std::to_string(c.n) + "_in_" +
	                                std::to_string(c.parts);
                         });

} // namespace
