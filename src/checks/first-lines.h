// The first lines of a graph: what they say of the input before any line
// is compared, and the weights that tell its second.
#pragma once

#include "checks/input.h"

namespace doubling_chain::checks
{

// What is known of the graph before its first lines are read: nothing, as
// when its second is to be told, which takes seven bytes at least; its
// count, so that a first line cut short is only a graph cut short; or
// that it is a part, held to its own lines from the first.
enum class Known { nothing, count, part };

// Fails, status 2, where the first block is not this edge list at all: a
// compressed file, a copy made for Windows, a part whose first line is no
// edge line, or, but for a part, a first line that is not "v1 v2
// <weight>", such as a part's. A part's first source is first.
void first_block(Input &in, Known known, long long first);

// Reads the weights of the first lines, at most chain::search_weights,
// into weights and returns how many; fails when the input is not this
// edge list (status 2), or stops being any second's graph, or cannot tell
// its second, before chain::fewest_weights of them, or is empty.
int first_weights(Input &in, unsigned *weights);

} // namespace doubling_chain::checks
