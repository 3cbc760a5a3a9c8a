// The order in which the search tries the seeds, held to its pieces
// directly: every seed of the span once, in order, each piece within one
// aligned block of 65536.
#include "search/sweep.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace doubling_chain;

namespace
{

using Order = search::Sweep;

struct Span {
	uint32_t start;
	uint64_t span;
};

// The rows of PiecesCoverTheSpanInOrder, each a test; the test of the
// places shares its fixture.
class SeedOrder : public testing::TestWithParam<Span>
{
};

const uint64_t all = uint64_t(1) << 32;
const Span spans[] = {
    // The start at its block's top, its bottom, one above, the ends.
    {1797681600u, all},
    {65535, all},
    {65536, all},
    {65537, all},
    {0, all},
    {4294967295u, all},
    {2147483647u, all},
    {1797681600u, 1 << 16},
    {1797681600u, 1 << 20},
    {4294967295u, 1 << 20},
    {5, 1 << 20},
};

TEST_P(SeedOrder, PiecesCoverTheSpanInOrder)
{
	const Span &c = GetParam();
	Order o{c.start, c.span};
	ASSERT_EQ(o.pieces(), c.span / Order::piece + 1);
	uint64_t place = 0;
	for (uint32_t p = 0; p < o.pieces(); p++) {
		search::Piece s = o.seeds(p);
		if (s.count == 0)
			continue;
		ASSERT_LE(s.count, Order::piece) << c.start << " " << p;
		ASSERT_EQ(o.place(s.top), place) << c.start << " " << p;
		uint32_t bottom = s.top - (s.count - 1);
		ASSERT_EQ(s.top / Order::piece, bottom / Order::piece)
		    << c.start << " " << p;
		place += s.count;
	}
	EXPECT_EQ(place, c.span) << c.start;
}

INSTANTIATE_TEST_SUITE_P(, SeedOrder, testing::ValuesIn(spans),
                         [](const testing::TestParamInfo<Span> &info) {
	                         return "from_" +
	                                std::to_string(info.param.start) +
	                                "_span_" +
	                                std::to_string(info.param.span);
                         });

// A seed's place: the start is first, the seed below it second, and the
// one above it last of all.
TEST_F(SeedOrder, PlacesOfTheEnds)
{
	Order o{100};
	EXPECT_EQ(o.place(100), 0u);
	EXPECT_EQ(o.place(99), 1u);
	EXPECT_EQ(o.place(0), 100u);
	EXPECT_EQ(o.place(4294967295u), 101u);
	EXPECT_EQ(o.place(101), 4294967295u);
}

} // namespace
