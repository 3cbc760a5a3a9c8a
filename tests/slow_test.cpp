// Searches that cover much of the 2^32 seeds: minutes of every core, so
// they run apart from the other tests (ctest -L slow).
#include "driver.h"

#include <gtest/gtest.h>

namespace
{

// Long enough for the whole space on two cores.
const int an_hour = 3600;

TEST(SlowSeed, FindsA2009GraphCopiedToday)
{
	Scratch dir;
	std::string path =
	    graph_file(dir, expected(1000, 1234567890u), time(nullptr));
	Result r = seed({path}, "/dev/null", an_hour);
	EXPECT_TRUE(r.exited(0)) << r.err;
	EXPECT_EQ(r.out, "1234567890 1000\n");
	EXPECT_EQ(r.err, "");
}

// A first weight changed: only the whole space can say that no second
// wrote it.
TEST(SlowSeed, NoSecondAfterTheWholeSpace)
{
	std::vector<std::string> v = lines(expected(1000, 1797595200u));
	v[0] = other_weight(v[0]);
	Scratch dir;
	std::string path = graph_file(dir, joined(v), 1797595203);
	Result r = seed({path}, "/dev/null", an_hour);
	EXPECT_TRUE(r.exited(1)) << r.err;
	EXPECT_EQ(r.out, "");
	EXPECT_EQ(r.err, "doubling-chain-seed: " + path +
	                     ": no second's graph starts with its lines\n");
}

} // namespace
