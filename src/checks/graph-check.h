// The check of an input against the run of a second: how it is made,
// whole or in ranges, by the model's streams or the C library.
#pragma once

#include "base/progress.h"
#include "chain/parts.h"
#include "checks/input.h"

namespace doubling_chain::checks
{

// Compares the whole input with the graph of second seed and returns its
// vertex count: with n of 0 or more, the graph on n vertices, the count a
// list gives, and the input must start as this edge list does; else the
// graph on the count that its lines come to. Fails at the first line
// where the input stops being that graph.
int graph(Input &in, unsigned seed, int n, const base::Settings &settings);

// Compares the whole input with that part of the graph of second seed;
// fails at the first line where it stops being that part.
void part(Input &in, unsigned seed, const chain::Part &part,
          const base::Settings &settings);

} // namespace doubling_chain::checks
