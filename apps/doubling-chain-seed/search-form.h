// The seed tool's first form: the second of each graph given, found from
// its first weights, and the whole graph checked against its run.
#pragma once

#include "tool.h"

namespace doubling_chain::seed_tool
{

// Tells the second of the graph in the operand, "-" standard input, and
// checks all of it: writes "S N", or with named, a line "S N FILE", led by
// a backslash when FILE is escaped. Returns its status.
int tell_second(Tool &tool, const char *operand, bool named);

} // namespace doubling_chain::seed_tool
