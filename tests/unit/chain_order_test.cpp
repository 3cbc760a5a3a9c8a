// The chain's order, held directly to the graph on 10 vertices, whose
// bounds the order's own comment works out, and where a line is.
#include "chain/order.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace doubling_chain;

namespace
{

using chain::Order;

// Where a line is: the count, the lines before it, and the source it
// belongs to with its place among the source's lines.
struct LinePlace {
	long long n, x, i;
	int k;
};

// The rows of WhereALineIs, each a test; the other tests of the suite
// share its fixture.
class ChainOrder : public testing::TestWithParam<LinePlace>
{
};

TEST_F(ChainOrder, TheBoundsOfTheGraphOnTenVertices)
{
	const struct {
		long long src, dst, lo, hi;
	} lines[] = {
	    {1, 2, 2, INT_MAX}, {1, 3, 3, INT_MAX}, {1, 5, 5, INT_MAX},
	    {1, 9, 9, INT_MAX}, {2, 3, 9, 16},      {2, 4, 9, 16},
	    {2, 6, 9, 16},      {2, 10, 10, 16},    {3, 4, 10, 16},
	    {3, 5, 10, 16},     {3, 7, 10, 16},     {4, 5, 10, 10},
	    {4, 6, 10, 10},     {4, 8, 10, 10},     {5, 6, 10, 10},
	    {5, 7, 10, 10},     {5, 9, 10, 10},     {6, 7, 10, 10},
	    {6, 8, 10, 10},     {6, 10, 10, 10},    {7, 8, 10, 10},
	    {7, 9, 10, 10},     {8, 9, 10, 10},     {8, 10, 10, 10},
	    {9, 10, 10, 10},
	};
	// After which lines a move may come next (a count still allowed ends
	// the source there), the count is known with the source done (the
	// rest is the writer's), and the lines are a whole graph.
	const std::set<int> moves = {2, 3, 4, 7, 8, 11, 14, 17, 20, 22, 24},
	                    known = {14, 17, 20, 22, 24, 25}, whole = {1, 25};
	Order order;
	int k = 0;
	for (auto &l : lines) {
		k++;
		if (l.src == order.i) {
			ASSERT_TRUE(order.can_step()) << "line " << k;
			ASSERT_EQ(order.next_step(), l.dst) << "line " << k;
			order.step();
		} else {
			ASSERT_EQ(l.src, order.i + 1) << "line " << k;
			ASSERT_EQ(l.dst, order.i + 2) << "line " << k;
			ASSERT_TRUE(order.can_move()) << "line " << k;
			order.move();
		}
		EXPECT_EQ(order.lo, l.lo) << "line " << k;
		EXPECT_EQ(order.hi, l.hi) << "line " << k;
		EXPECT_EQ(order.can_move(), moves.count(k) == 1)
		    << "line " << k;
		EXPECT_EQ(order.known(), known.count(k) == 1) << "line " << k;
		EXPECT_EQ(order.whole(), whole.count(k) == 1) << "line " << k;
		EXPECT_EQ(chain::next_of(order, 10) == chain::Next::end,
		          k == 25)
		    << "line " << k;
	}
	EXPECT_FALSE(order.can_step());
}

// The order after any first lines, worked out at once, is the order that
// takes them one by one, for every prefix of graphs small and large.
TEST_F(ChainOrder, AfterTheFirstLines)
{
	for (long long n : {0LL, 1LL, 2LL, 3LL, 4LL, 5LL, 9LL, 10LL, 16LL, 17LL,
	                    100LL, 1000LL, 1025LL, 4097LL, 65537LL}) {
		Order order;
		long long x = 0;
		for (long long i = 1; i < n; i++)
			for (long long d = 1; i + d <= n; d *= 2) {
				if (d == 1 && i > 1)
					order.move();
				else
					order.step();
				x++;
				Order at = chain::order_after(n, x);
				ASSERT_EQ(at.i, order.i) << n << " " << x;
				ASSERT_EQ(at.steps, order.steps)
				    << n << " " << x;
				ASSERT_EQ(at.lo, order.lo) << n << " " << x;
				ASSERT_EQ(at.hi, order.hi) << n << " " << x;
			}
		EXPECT_EQ(x, chain::lines_of(n)) << n;
	}
	// The last line of the largest graph: source 2^31 - 2's one step.
	Order last = chain::order_after(2147483647, 64424509410LL);
	EXPECT_EQ(last.i, 2147483646);
	EXPECT_EQ(last.steps, 1);
	EXPECT_EQ(last.lo, 2147483647);
	EXPECT_EQ(last.hi, 2147483647);
	EXPECT_TRUE(last.whole());
}

// The lines before a source, and the place of a line, at the ends.
const LinePlace places[] = {
    {2, 0, 1, 0},           {10, 0, 1, 0},
    {10, 3, 1, 3},          {10, 4, 2, 0},
    {10, 24, 9, 0},         {1000, 8976, 999, 0},
    {2147483647, 0, 1, 0},  {2147483647, 30, 1, 30},
    {2147483647, 31, 2, 0}, {2147483647, 64424509409LL, 2147483646, 0},
};

TEST_P(ChainOrder, WhereALineIs)
{
	const LinePlace &c = GetParam();
	long long i;
	int k;
	chain::line_at(c.n, c.x, &i, &k);
	EXPECT_EQ(i, c.i) << c.n << " " << c.x;
	EXPECT_EQ(k, c.k) << c.n << " " << c.x;
	EXPECT_EQ(chain::lines_before(c.n, i) + k, c.x) << c.n;
}

INSTANTIATE_TEST_SUITE_P(, ChainOrder, testing::ValuesIn(places),
                         [](const testing::TestParamInfo<LinePlace> &info) {
	                         return "n" + std::to_string(info.param.n) +
	                                "_x" + std::to_string(info.param.x);
                         });

} // namespace
