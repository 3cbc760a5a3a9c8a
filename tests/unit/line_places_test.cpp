// The place of a line among a range of the graph's lines, at the range's
// ends and one past them, and of lines that are not the graph's at all.
#include "chain/order.h"
#include "support/case_name.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace doubling_chain;

namespace
{

struct InRange {
	const char *text;
	long long first, last, place;
};

// The rows of PlacesOfLinesInARange, each a test; the test of the largest
// graph shares its fixture.
class LinePlaces : public testing::TestWithParam<InRange>
{
};

// The graph on 10: lines 4 to 7 are source 2's, v2 v3 to v2 v10.
const InRange lines[] = {
    {"v2 v3 5\n", 4, 8, 4},    {"v2 v10 5\n", 4, 8, 7},
    {"v1 v9 5\n", 4, 8, -1},   {"v3 v4 5\n", 4, 8, -1},
    {"v3 v4 5\n", 4, 9, 8},    {"v1 v2 5\n", 0, 25, 0},
    {"v9 v10 5\n", 0, 25, 24}, {"v9 v10 5\n", 0, 24, -1},
    {"v2 v11 5\n", 0, 25, -1}, {"v2 v5 5\n", 0, 25, -1},
    {"v3 v3 5\n", 0, 25, -1},  {"v3 v2 5\n", 0, 25, -1},
    {"v2 v3 5", 0, 25, -1},    {"v2 v3 5 \n", 0, 25, -1},
    {"x2 v3 5\n", 0, 25, -1},
};

TEST_P(LinePlaces, PlacesOfLinesInARange)
{
	const InRange &c = GetParam();
	EXPECT_EQ(chain::place_of(10, c.first, c.last, c.text, strlen(c.text)),
	          c.place)
	    << c.text << " in " << c.first << " to " << c.last;
}

INSTANTIATE_TEST_SUITE_P(, LinePlaces, testing::ValuesIn(lines),
                         [](const testing::TestParamInfo<InRange> &info) {
	                         return spelled(info.param.text) + "_in_" +
	                                std::to_string(info.param.first) +
	                                "_to_" +
	                                std::to_string(info.param.last);
                         });

// The largest graph's last line, and its first.
TEST_F(LinePlaces, TheEndsOfTheLargestGraph)
{
	const char *last = "v2147483646 v2147483647 5\n";
	EXPECT_EQ(
	    chain::place_of(2147483647, 0, 64424509410LL, last, strlen(last)),
	    64424509409LL);
	const char *first = "v1 v1073741825 5\n";
	EXPECT_EQ(
	    chain::place_of(2147483647, 0, 64424509410LL, first, strlen(first)),
	    30);
}

} // namespace
