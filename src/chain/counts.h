// How many lines the doubling chain has, before which source, and where
// any line of it is: counted in closed form, not by making them. Pure.
#pragma once

namespace doubling_chain::chain
{

// The lines of the sources from n - d on of the graph on n vertices: each
// source s has one for each power of two up to n - s, so these are the
// bit lengths of 1 to d, added up.
constexpr long long
lines_within(long long d)
{
	long long sum = 0;
	for (int b = 1; b < 63 && (1LL << (b - 1)) <= d; b++) {
		long long hi = d < (1LL << b) - 1 ? d : (1LL << b) - 1;
		sum += b * (hi - (1LL << (b - 1)) + 1);
	}
	return sum;
}

// The lines of the graph on n vertices, and those before source i there,
// for i from 1 to n.
constexpr long long
lines_of(long long n)
{
	return n < 2 ? 0 : lines_within(n - 1);
}

constexpr long long
lines_before(long long n, long long i)
{
	return lines_of(n) - lines_within(n - i);
}

static_assert(lines_of(10) == 25 && lines_of(100) == 573);
static_assert(lines_of(2147483647) == 64424509410LL);

// Where line x, counted from 0, of the graph on n vertices is: its source
// *i and step *k; x must be below lines_of(n).
inline void
line_at(long long n, long long x, long long *i, int *k)
{
	long long lo = 1, hi = n - 1; // lines_before(n, lo) <= x
	while (lo < hi) {
		long long mid = lo + (hi - lo + 1) / 2;
		if (lines_before(n, mid) <= x)
			lo = mid;
		else
			hi = mid - 1;
	}
	*i = lo;
	*k = int(x - lines_before(n, lo));
}

} // namespace doubling_chain::chain
