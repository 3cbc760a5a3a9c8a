// What an edge line looks like, and which line the chain's order lets come
// next: the grammar and the order that every check of a graph holds its
// lines to. Pure: no input, no output.
#pragma once

#include "chain/counts.h"
#include "chain/lines.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace doubling_chain::chain
{

// What a line of the input is: an edge line "v<src> v<dst> <weight>", its
// numbers in plain decimal; the start of one cut off by the end of the
// input; or anything else.
enum class Shape { edge, cut, bad };

struct Edge {
	long long src = 0, dst = 0, weight = 0;
};

// Reads the line at p, the input ending at stop, into e and moves p past
// it; on a line that is not an edge, p is left where it stops being one.
// This is the one place that knows what an edge line looks like.
inline Shape
parse(const char *&p, const char *stop, Edge &e)
{
	static const char *const before[3] = {"v", " v", " "};
	long long *const fields[3] = {&e.src, &e.dst, &e.weight};
	for (int f = 0; f < 3; f++) {
		for (const char *b = before[f]; *b; b++, p++)
			if (p == stop || *p != *b)
				return p == stop ? Shape::cut : Shape::bad;
		if (p == stop)
			return Shape::cut;
		if (*p < '1' || *p > '9') // no sign, no leading zero
			return Shape::bad;
		long long v = 0;
		for (; p < stop && *p >= '0' && *p <= '9'; p++)
			if ((v = v * 10 + (*p - '0')) > INT_MAX)
				return Shape::bad;
		*fields[f] = v;
	}
	if (p == stop)
		return Shape::cut;
	if (*p != '\n')
		return Shape::bad;
	p++;
	return Shape::edge;
}

// The place, counted from 0, that the edge line text[0..len) has among the
// lines first to last - 1 of the graph on n vertices; -1 if it is none of
// them.
inline long long
place_of(long long n, long long first, long long last, const char *text,
         size_t len)
{
	Edge e;
	if (parse(text, text + len, e) != Shape::edge)
		return -1;
	long long d = e.dst - e.src;
	if (d <= 0 || (d & (d - 1)) != 0 || e.dst > n)
		return -1;
	long long line = lines_before(n, e.src) + __builtin_ctzll(uint64_t(d));
	return line >= first && line < last ? line : -1;
}

// Where the chain's order lets the next line lead: to the next step of
// source i, or to the first step of source i + 1. [lo, hi] are the counts
// that all lines so far allow: a step to d needs a count of d or more, and
// a source that ends after k steps, one below i + 2^k.
//
// The graph on 10 vertices, with [lo, hi] after each line:
//
//   v1 v2   2..max    v1 v3   3..max    v1 v5   5..max    v1 v9   9..max
//   v2 v3   9..16     v2 v4   9..16     v2 v6   9..16     v2 v10 10..16
//   v3 v4  10..16     v3 v5  10..16     v3 v7  10..16     v4 v5  10..10
//   v4 v6  10..10     ...                                 v9 v10 10..10
//
// Source 1 ends after 4 steps, so the count is below 1 + 16; source 3 ends
// after 3, so it is below 3 + 8, which v2 v10 has already made the floor.
// The graph is whole after a line i -> i + 1 that is source i's only one,
// when lo is i + 1: the count i + 1 fits every line, and on it source i
// has no second step, and vertex i + 1 no edge forward.
struct Order {
	long long i = 1, lo = 2, hi = INT_MAX;
	int steps = 0; // the lines of source i so far

	long long next_step() const
	{
		return i + (1LL << steps);
	}
	bool can_step() const
	{
		return steps < max_steps && next_step() <= hi;
	}
	void step()
	{
		lo = std::max(lo, next_step());
		steps++;
	}
	bool can_move() const
	{
		return steps > 0 &&
		       std::max(lo, i + 2) <= std::min(hi, next_step() - 1);
	}
	void move()
	{
		hi = std::min(hi, next_step() - 1);
		lo = std::max(lo, i + 2);
		i++;
		steps = 1;
	}
	// A whole graph ends with the edge from n - 1 to n.
	bool whole() const
	{
		return steps == 1 && lo == i + 1;
	}
	// Only one count is left, and source i has made all its steps on
	// it: the rest is that count's graph from source i + 1.
	bool known() const
	{
		return lo == hi && steps > 0 && !can_step();
	}
};

// The order after the first x lines of the graph on n vertices, as taking
// them one by one leaves it: at the last of them, step t of source s, lo
// is the farthest destination yet and hi the least count that a source
// before s ended below. Grouped by their number of steps b, the sources
// before s give those at the ends of their ranges, so it takes 31 rounds,
// not one a source.
inline Order
order_after(long long n, long long x)
{
	Order o;
	if (x == 0)
		return o;
	long long s;
	int t;
	line_at(n, x - 1, &s, &t);
	o.i = s;
	o.steps = t + 1;
	o.lo = std::max(o.lo, s + (1LL << t));
	for (int b = 1; b <= max_steps; b++) {
		// The sources with b steps: n - s' from 2^(b-1) to 2^b - 1.
		long long from = std::max(1LL, n - (1LL << b) + 1),
		          to = std::min(s - 1, n - (1LL << (b - 1)));
		if (from > to)
			continue;
		o.lo = std::max(o.lo, to + (1LL << (b - 1)));
		o.hi = std::min(o.hi, from + (1LL << b) - 1);
	}
	return o;
}

// What the graph on n vertices has after the lines that order has taken,
// when they are its own first lines: the next step of source i, the first
// step of source i + 1, or nothing more.
enum class Next { step, move, end };

inline Next
next_of(const Order &order, long long n)
{
	if (order.steps < max_steps && order.next_step() <= n)
		return Next::step;
	if (order.steps > 0 && order.i + 2 <= n)
		return Next::move;
	return Next::end;
}

// The source and destination of the line that a step or a move leads to
// after the lines that order has taken: "v<src> v<dst> " starts it.
inline Edge
head_of(const Order &order, Next next)
{
	if (next == Next::step)
		return {order.i, order.next_step()};
	return {order.i + 1, order.i + 2};
}

} // namespace doubling_chain::chain
