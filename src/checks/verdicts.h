// What a check of a graph says where the input stops being the graph it is
// compared with: the texts alone, which the line-by-line check fills in.
#pragma once

#include "base/failure.h"

#include <climits>
#include <string>
#include <string_view>

namespace doubling_chain::checks
{

// What the input is compared with, as the messages name it: "the graph of
// second S", or a part of it; each verdict a Failure, status 1, to throw.
struct Verdicts {
	std::string of;
	// A part's end is its own, "the end of part k/p of ... on N
	// vertices", where a whole graph's names the count it ends.
	bool part = false;
	// The count, or the largest the lines so far allow.
	long long count = INT_MAX;

	// The input holds held where the graph has graph, quoted, a line of
	// source; where held is the first line of a later source after the
	// first line, as where parts were joined out of order, the verdict
	// says so.
	base::Failure differs(long long line, std::string_view held,
	                      const std::string &graph, long long source) const;
	base::Failure goes_on(long long line, long long count) const;
	// At a source's end, where a part of a graph may end, with the
	// hint that a part is checked as one.
	base::Failure cut_after(long long line, bool source_end = false) const;
	base::Failure cut_in(long long line) const;
};

Verdicts of_graph(unsigned seed);
Verdicts of_part(unsigned seed, int n, int k, int p);

// The whole graph on another count than the listed one.
base::Failure other_count(unsigned seed, long long n, long long listed);

// A line as a message shows it: in quotes, up to its line feed, cut to the
// longest line there is, escaped.
std::string quoted(std::string_view bytes);

} // namespace doubling_chain::checks
