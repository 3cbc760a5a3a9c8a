// What the seed tool's forms share while it runs, owned by its main and
// passed down: standard output, the status line, the settings the options
// give, and the one reading of standard input.
#pragma once

#include "base/progress.h"
#include "output.h"
#include "status-line.h"

#include <cstdint>

namespace doubling_chain::seed_tool
{

struct Tool {
	Output &output;
	StatusLine &status;
	int threads;   // -j; 0: one a CPU
	uint64_t span; // the seeds a search covers
	// Standard input can be read once, as a graph or as a list.
	bool standard_input_read = false;

	base::Settings settings(base::Report report) const
	{
		return {threads, std::move(report)};
	}
};

} // namespace doubling_chain::seed_tool
