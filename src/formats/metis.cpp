/*
 * Works out which vertices a part writes and how long a vertex's line can get.
 */
#include "formats/metis.h"

#include <string>

namespace doubling_chain::formats
{

Vertices
vertices_of(const chain::Part &part)
{
	bool last = part.k == part.p;
	return {part.first, (long long)part.last + (last && part.n >= 1)};
}

size_t
vertex_line_bytes(int n)
{
	size_t digits = std::to_string(n).size();
	// __builtin_clzll is undefined for 0, hence the guard; n = 100 gives 7.
	int steps = n > 1 ? 64 - __builtin_clzll(uint64_t(n - 1)) : 0;
	return 2 * size_t(steps) * (digits + 5) + 1;
}

} // namespace doubling_chain::formats
