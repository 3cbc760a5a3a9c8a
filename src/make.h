// The graph of a second made again, whole or a part of it.
#pragma once

#include "parts.h"

namespace make
{

// How the lines of a part are made: their place among the graph's and
// their number; in one thread, the generator's own loop, or cut into
// chunks that threads make at once, from the model's streams.
struct Plan {
	long long first_line, lines;
	bool model;  // the model's streams draw the values
	int threads; // 1: one thread
	long long chunk_lines, chunks;
};

// The plan for the part on up to threads threads: one where there is one
// CPU, one chunk, or no model that fits this C library; a part that starts
// after the first line still jumps there by the model where it fits.
Plan plan(const Part &part, int threads);

// Writes to standard output the lines of the part of the graph that
// doubling-chain n writes when it starts in the second seed, and closes
// standard output. Returns false, errno saying why, at the first write
// that fails, or if the close does. Nothing to write succeeds, whatever
// standard output is.
bool write(unsigned seed, const Part &part);

} // namespace make
