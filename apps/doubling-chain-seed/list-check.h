// The seed tool's --check: the files that lists name, each checked against
// the graph, or the part of it, that its line gives, as the checksum tools
// check the files of theirs.
#pragma once

#include "tool.h"

#include <vector>

namespace doubling_chain::seed_tool
{

struct CheckOptions {
	bool quiet = false;  // no line for a file that is OK
	bool status = false; // nothing on standard output, nor a message
	                     // about a graph that differs: the status alone
	bool strict = false; // parts that are not one whole graph fail
};

// Checks the files of every line of the lists, "-" standard input, in
// order, then counts on standard error those that failed, the lines that
// are not list lines, and the parts of each graph that are not listed
// once each; returns the highest status.
int check_lists(Tool &tool, const std::vector<const char *> &lists,
                const CheckOptions &options);

} // namespace doubling_chain::seed_tool
