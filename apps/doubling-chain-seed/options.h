// The seed tool's command line, read into one value: which form it runs,
// its options and its operands. A wrong command line ends the run here,
// status 2, with a message; --help and --version end it with status 0.
#pragma once

#include "chain/parts.h"
#include "formats/formats.h"
#include "list-check.h"
#include "output.h"
#include "split-form.h"

#include <vector>

namespace doubling_chain::seed_tool
{

struct Options {
	enum class Form { tell, check, make, split } form = Form::tell;
	bool with_filename = false; // -H: a line "SECOND N FILE" for one too
	CheckOptions check;         // --quiet, --status and --strict
	int jobs = 0;               // -j; 0: one a CPU
	// --make's SECOND, and N and --part's K/P, as a part of the graph.
	unsigned second = 0;
	chain::Part part{0, 1, 1, 0, 0};
	formats::Format format = formats::Format::text; // --format
	Split split; // --split's SECOND, N, P and PATTERN
	// The files or the lists: "-", standard input, where none is given.
	std::vector<const char *> operands;
};

Options parse_options(int argc, char *argv[], Output &output);

} // namespace doubling_chain::seed_tool
