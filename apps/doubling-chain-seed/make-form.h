// The seed tool's --make: the graph of a second, or a part of it, made
// again onto standard output.
#pragma once

#include "chain/parts.h"
#include "formats/formats.h"
#include "tool.h"

namespace doubling_chain::seed_tool
{

// Writes the part of the graph of the second to standard output, in the
// format, and closes it; a failed write ends the run, status 2, with its
// reason. Nothing to write succeeds, whatever standard output is.
void make_graph(Tool &tool, unsigned second, const chain::Part &part,
                formats::Format format);

} // namespace doubling_chain::seed_tool
