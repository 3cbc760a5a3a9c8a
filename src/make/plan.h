// How the lines of a part are to be made, worked out before any is.
#pragma once

#include "chain/parts.h"
#include "make/chunks.h"

namespace doubling_chain::make
{

// Their place among the graph's lines and their number; in one thread,
// the generator's own loop, or cut into chunks that threads make at once,
// from the model's streams.
struct Plan {
	long long first_line, lines;
	bool model;  // the model's streams draw the values
	int threads; // 1: one thread
	// A chunk holds as many lines as fit its slot, the longest of the
	// count's.
	long long chunk_lines, chunks;
};

// The plan for the part on up to threads threads: one where there is one
// CPU, one chunk, or no model that fits this C library; a part that starts
// after the first line still jumps there by the model where it fits. A
// line takes line_bytes at the most, the generator's "v<n-1> v<n> 999\n"
// where it is 0.
Plan plan(const chain::Part &part, int threads, size_t line_bytes = 0);

} // namespace doubling_chain::make
