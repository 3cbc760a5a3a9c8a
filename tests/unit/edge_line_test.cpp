// The grammar of an edge line, held directly to lines at its bounds: what
// the reading of each makes of it, and where it stops.
#include "chain/order.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <string>

using namespace doubling_chain;

namespace
{

using chain::Shape;

struct EdgeText {
	std::string text;
	Shape shape;
	size_t stop; // where the reading stops
};

class EdgeLine : public testing::TestWithParam<EdgeText>
{
};

const EdgeText texts[] = {
    {"v1 v2 79\n", Shape::edge, 9},
    {"v2147483646 v2147483647 999\n", Shape::edge, 28},
    {"v2147483648 v2 5\n", Shape::bad, 10}, // past INT_MAX
    {"v1 v2 79", Shape::cut, 8},
    {"v1 v", Shape::cut, 4},
    {"", Shape::cut, 0},
    {"v1 v2 79\r\n", Shape::bad, 8},
    {"v01 v2 5\n", Shape::bad, 1},
    {"v1 v+2 5\n", Shape::bad, 4},
    {"v1  v2 5\n", Shape::bad, 3},
    {"v1 v2 5 \n", Shape::bad, 7},
    {"x1 v2 5\n", Shape::bad, 0},
    {"v1 v2 0\n", Shape::bad, 6},
};

TEST_P(EdgeLine, WhatAnEdgeLineIs)
{
	const EdgeText &c = GetParam();
	const char *p = c.text.data();
	chain::Edge e;
	EXPECT_EQ(chain::parse(p, c.text.data() + c.text.size(), e), c.shape)
	    << c.text;
	EXPECT_EQ(size_t(p - c.text.data()), c.stop) << c.text;
}

INSTANTIATE_TEST_SUITE_P(, EdgeLine, testing::ValuesIn(texts),
                         [](const testing::TestParamInfo<EdgeText> &info) {
	                         return spelled(info.param.text);
                         });

} // namespace
