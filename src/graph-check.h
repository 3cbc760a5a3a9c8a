// The check of the input against the run of a second, and the reading of
// the first weights that tell the second.
#pragma once

namespace graph_check
{

// Reads the weights of the first lines, at most chain::search_weights,
// into weights and returns how many; fails when the input is not this
// edge list (status 2), or stops being any second's graph, or cannot tell
// its second, before chain::fewest_weights of them.
int first_weights(unsigned *weights);

// Compares the whole input with the graph of second seed and returns its
// vertex count: with n of 0 or more, the graph on n vertices, the count a
// list gives, and the input must start as this edge list does; else the
// graph on the count that its lines come to. Fails at the first line
// where the input stops being that graph.
int check(unsigned seed, int n = -1);

// Part k of p of the graph on n vertices: its sources, first to last - 1.
struct Part {
	int n, k, p, first, last;
};

// Compares the whole input with that part of the graph of second seed;
// fails at the first line where it stops being that part.
void check_part(unsigned seed, const Part &part);

} // namespace graph_check
