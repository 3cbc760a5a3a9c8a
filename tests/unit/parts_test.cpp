// The numbers of the command line and the parts of a graph, held to their
// bounds and to their rule directly.
#include "chain/counts.h"
#include "chain/parts.h"
#include "lists/fields.h"

#include <gtest/gtest.h>

using namespace doubling_chain;
using namespace doubling_chain::chain;
using namespace doubling_chain::lists;

namespace
{

TEST(Parts, WholeNumbersAtTheirBounds)
{
	const struct {
		const char *text;
		uint64_t most;
		std::optional<uint64_t> value;
	} cases[] = {
	    {"0", 10, 0},
	    {"10", 10, 10},
	    {"11", 10, std::nullopt},
	    {"18446744073709551615", UINT64_MAX, UINT64_MAX},
	    {"18446744073709551616", UINT64_MAX, std::nullopt},
	    {"", 10, std::nullopt},
	    {"+1", 10, std::nullopt},
	    {"-1", 10, std::nullopt},
	    {" 1", 10, std::nullopt},
	    {"1 ", 10, std::nullopt},
	    {"0x1", 10, std::nullopt},
	    {"1e1", 100, std::nullopt},
	};
	for (auto &c : cases)
		EXPECT_EQ(whole_number(c.text, c.most), c.value) << c.text;
}

TEST(Parts, PartFieldsAtTheirBounds)
{
	const struct {
		const char *text;
		bool taken;
		int k = 0, p = 0;
	} cases[] = {
	    {"1/1", true, 1, 1},
	    {"3/4", true, 3, 4},
	    {"2147483647/2147483647", true, 2147483647, 2147483647},
	    {"1/2147483648", false},
	    {"2147483648/2147483648", false},
	    {"0/4", false},
	    {"5/4", false},
	    {"1/0", false},
	    {"1/", false},
	    {"/4", false},
	    {"14", false},
	    {"1/4/4", false},
	    {"+1/4", false},
	    {"1/+4", false},
	    {"", false},
	};
	for (auto &c : cases) {
		std::optional<PartField> f = part_field(c.text);
		ASSERT_EQ(f.has_value(), c.taken) << c.text;
		if (f) {
			EXPECT_EQ(f->k, c.k) << c.text;
			EXPECT_EQ(f->p, c.p) << c.text;
		}
	}
}

// The parts one after another are the sources 1 to n - 1 once each, in
// order, whatever p is, and their lines add up to the graph's.
TEST(Parts, ThePartsAreTheWholeInOrder)
{
	const struct {
		int n, p;
	} cases[] = {
	    {0, 1},         {0, 3},          {1, 2},           {2, 1},
	    {2, 3},         {10, 3},         {10, 9},          {10, 10},
	    {10, 11},       {10, 25},        {1000, 7},        {4097, 64},
	    {65537, 65536}, {2147483647, 1}, {2147483647, 64},
	};
	for (auto &c : cases) {
		int next = std::min(1, c.n);
		long long lines = 0;
		for (int k = 1; k <= c.p; k++) {
			Part part = part_of(c.n, k, c.p);
			ASSERT_EQ(part.first, next) << c.n << " " << k;
			ASSERT_LE(part.first, part.last) << c.n << " " << k;
			lines += chain::lines_before(c.n, part.last) -
			         chain::lines_before(c.n, part.first);
			next = part.last;
		}
		EXPECT_EQ(next, std::max(c.n, 0)) << c.n << " " << c.p;
		EXPECT_EQ(lines, chain::lines_of(c.n)) << c.n << " " << c.p;
	}
}

// Part k holds the sources from floor((k - 1) n / p) + 1 to floor(k n / p),
// in 64 bits where k n passes 2^31; past the last source, none.
TEST(Parts, TheRuleAtTheLargestCounts)
{
	const struct {
		int n, k, p, first, last;
	} cases[] = {
	    {2147483647, 1, 2147483647, 1, 2},
	    {2147483647, 2147483646, 2147483647, 2147483646, 2147483647},
	    {2147483647, 2147483647, 2147483647, 2147483647, 2147483647},
	    {2147483647, 32, 64, 1040187392, 1073741824},
	    {1000, 2, 3, 334, 667},
	    {10, 6, 20, 3, 4},
	    {10, 20, 20, 10, 10},
	};
	for (auto &c : cases) {
		Part part = part_of(c.n, c.k, c.p);
		EXPECT_EQ(part.first, c.first) << c.k << "/" << c.p;
		EXPECT_EQ(part.last, c.last) << c.k << "/" << c.p;
	}
}

} // namespace
