// A regular file compared with lines of a graph on every CPU: the file is
// cut into ranges of bytes, and each thread starts at the first whole line
// of its range, whose vertices tell which line of the graph it must be,
// and compares on to the first line of the next range, which must follow.
#pragma once

#include "base/progress.h"
#include "checks/input.h"

namespace doubling_chain::checks
{

// The fewest bytes of a range.
constexpr long long least_range = 1 << 20;

// Where the input first stops being the lines: the start of its line
// there, in bytes from the input's start, and the place among the graph's
// lines, counted from 0, that the line should have.
struct Difference {
	bool found;
	long long offset, line;
};

// Compares the input, a regular one, from its start with the lines first
// to last - 1 of the graph of second seed on n vertices, in up to threads
// threads, each with the model's stream; the model must fit. The input
// tells its progress the bytes compared.
Difference compare_ranges(const Input &in, unsigned seed, int n,
                          long long first, long long last, int threads,
                          const base::Progress &progress);

} // namespace doubling_chain::checks
