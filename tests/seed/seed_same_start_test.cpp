// doubling-chain-seed of the first lines of two seeds that draw the same
// first four weights: the answer is the first of them in the search's
// order.
#include "support/seed_fixtures.h"

#include <gtest/gtest.h>

namespace
{

struct SameStart {
	unsigned low, high;
	time_t mtime;
	unsigned found;
};

class SeedSameStart : public testing::TestWithParam<SameStart>
{
};

const SameStart seeds[] = {
    // A file time a little before the run.
    {1797168269u, 1797453424u, 1797168269 - 1000, 1797168269u},
    // The other is days above.
    {1797168269u, 1797453424u, 1797168269 + 1000, 1797168269u},
    // The other is less than a day above.
    {1797168269u, 1797453424u, 1797453424 - 1000, 1797453424u},
    {1797168269u, 1797453424u, 1797453424 + 5, 1797453424u},
    // The higher exactly a day above the file time, the first seed
    // tried; a second less, and it is the last.
    {1797168269u, 1797453424u, 1797453424 - 86400, 1797453424u},
    {1797168269u, 1797453424u, 1797453424 - 86401, 1797168269u},
    // Both in a piece of their own.
    {1840924015u, 1840966346u, 1840966346 + 10, 1840966346u},
    // Both in the first piece.
    {1840924015u, 1840966346u, 1840966346 + 5 - 86400, 1840966346u},
    // The lower in the first piece, the higher in the last.
    {1840924015u, 1840966346u, 1840924015 + 5 - 86400, 1840924015u},
};

// Two seeds that draw the same first four weights: the four lines they
// share tell which the search comes to first. It starts a day above the
// file's time and goes down, so 1797168269 and 1797453424 show its start
// and direction. 1840924015 and 1840966346 lie in one aligned block of
// 65536 seeds (tools/same-four found them): the answer must be the first
// in the search's order whichever piece of the search holds them, however
// its threads run.
TEST_P(SeedSameStart, TheFirstOfTwoSeedsWithTheSameStart)
{
	const SameStart &c = GetParam();
	const std::string four = expected(5, c.low, 4);
	ASSERT_EQ(four, expected(5, c.high, 4));
	Scratch dir;
	std::string path = graph_file(dir, four, c.mtime);
	Result r = seed({path});
	EXPECT_TRUE(r.exited(1)) << c.mtime << " " << r.err;
	EXPECT_EQ(r.err, "doubling-chain-seed: " + path +
	                     ": cut short after line 4 of the graph of "
	                     "second " +
	                     std::to_string(c.found) + "\n")
	    << c.mtime;
}

INSTANTIATE_TEST_SUITE_P(, SeedSameStart, testing::ValuesIn(seeds),
                         [](const testing::TestParamInfo<SameStart> &info) {
	                         const SameStart &c = info.param;
	                         return std::to_string(c.low) + "_or_" +
	                                std::to_string(c.high) + "_copied_at_" +
	                                std::to_string(c.mtime);
                         });

} // namespace
