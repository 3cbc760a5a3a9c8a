// The first lines of a graph: what they say of the input before any line
// is compared, and the weights that tell its second.
#pragma once

namespace first_lines
{

// Who reads the first lines. To tell the second, seven bytes at least are
// needed; with the second and count given, a first line cut short is only
// a graph cut short; a part is held to its own lines from the first.
enum class Reader { search, list, part };

// Fails, status 2, where the first block is not this edge list at all: a
// compressed file, a copy made for Windows, or, but for a part, a first
// line that is not "v1 v2 <weight>", such as a part's.
void check(Reader reader);

// Reads the weights of the first lines, at most chain::search_weights,
// into weights and returns how many; fails when the input is not this
// edge list (status 2), or stops being any second's graph, or cannot tell
// its second, before chain::fewest_weights of them.
int weights(unsigned *weights);

} // namespace first_lines
