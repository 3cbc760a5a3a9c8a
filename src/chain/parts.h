// The parts of a graph: which sources part k of p holds. Pure.
#pragma once

#include <algorithm>
#include <cstdint>

namespace doubling_chain::chain
{

// Part k of p of the graph on n vertices: the sources first to last - 1.
// The whole graph is part 1 of 1.
struct Part {
	int n, k, p, first, last;
};

// Part k holds the sources from floor((k - 1) n / p) + 1 to floor(k n / p),
// so that the parts 1 to p, one after the other, are the whole graph; k is
// from 1 to p. Vertex n is no source, as it has no edge forward.
inline Part
part_of(int n, int k, int p)
{
	uint64_t first = uint64_t(k - 1) * uint64_t(n) / uint64_t(p) + 1,
	         last = uint64_t(k) * uint64_t(n) / uint64_t(p) + 1;
	uint64_t top = uint64_t(std::max(n, 0));
	return {n, k, p, int(std::min(first, top)), int(std::min(last, top))};
}

} // namespace doubling_chain::chain
