#include "make/plan.h"

#include "chain/counts.h"
#include "chain/lines.h"
#include "draws/draws.h"

#include <algorithm>
#include <string>

namespace doubling_chain::make
{

Plan
plan(const chain::Part &part, int threads, size_t line_bytes)
{
	Plan p;
	p.first_line = chain::lines_before(part.n, part.first);
	p.lines = part.n < 2
	              ? 0
	              : chain::lines_before(part.n, part.last) - p.first_line;
	// Held to one thread, the whole graph needs no model.
	p.model = (threads > 1 || part.first > 1) && draws::model_fits();
	// "v<n-1> v<n> 999\n": the digits of n twice and eight bytes more.
	if (line_bytes == 0)
		line_bytes = 2 * std::to_string(part.n).size() + 8;
	p.chunk_lines =
	    (long long)((chunk_room - chain::over_copy) / line_bytes);
	p.chunks = p.lines > 0 ? (p.lines - 1) / p.chunk_lines + 1 : 0;
	p.threads =
	    p.model ? int(std::max(1LL, std::min<long long>(threads, p.chunks)))
	            : 1;
	return p;
}

} // namespace doubling_chain::make
