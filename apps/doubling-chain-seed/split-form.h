// The seed tool's --split: the list of a graph's parts, each named from a
// pattern and led by a comment with the sources and lines it holds, so
// that a job's names and its list come from one place.
#pragma once

#include "tool.h"

#include <string>

namespace doubling_chain::seed_tool
{

struct Split {
	unsigned second = 0;
	int n = 0, p = 1;
	// A part's name: before, its number padded with zeros to the width
	// of p, after.
	std::string before = "part-", after = ".txt";
};

// Takes PATTERN's one %d, the part's number, and its %%, each a percent
// sign, into split; returns "" or, for a message, what is wrong with it.
std::string take_pattern(const char *pattern, Split &split);

// Writes, for each part from 1 to p, the comment "# sources F to L, X
// lines" and its list line, and closes standard output; a failed write
// ends the run, status 2, with its reason.
void write_split(Tool &tool, const Split &split);

} // namespace doubling_chain::seed_tool
