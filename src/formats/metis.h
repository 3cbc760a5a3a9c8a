// The graph as METIS reads it: after its header, line v lists each
// neighbour of vertex v and the edge's weight, both ways round, the lower
// neighbours first. A vertex's edges from the sources before it are drawn
// by streams of their own, one a distance 2^k, each jumped to its first
// draw and stepped on as the vertices go: memory stays constant.
#pragma once

#include "chain/counts.h"
#include "chain/lines.h"
#include "chain/parts.h"

#include <charconv>
#include <cstddef>

namespace doubling_chain::formats
{

// The vertices whose lines part holds: its sources, and vertex n too in
// the last part, from first to last - 1.
struct Vertices {
	long long first, last;
};
Vertices vertices_of(const chain::Part &part);

// The most bytes a vertex's line takes: 31 neighbours below and 31
// above, each with its weight, of 10 and 3 digits and a space each.
constexpr size_t longest_vertex_line = 2 * chain::max_steps * 15 + 1;
static_assert(longest_vertex_line + chain::over_copy <= chain::slack);

// The same on n vertices: as many neighbours each way as source 1 has
// steps, each of n's digits.
size_t vertex_line_bytes(int n);

// The lines of the vertices from v on, of the graph on n vertices, each
// weight from a draw that draw_at(x) makes of the values from line x of
// the graph on.
template <class Draw, class DrawAt> class VertexLines
{
      public:
	VertexLines(int n, long long v, DrawAt draw_at)
	    : n(n), v(v), draw_at(draw_at),
	      own(draw_at(chain::lines_before(n, v)))
	{
	}

	long long vertex() const
	{
		return v;
	}

	// Writes vertex v's line at p and returns its end; on to v + 1.
	char *line(char *p)
	{
		// The distances below v, each with its stream from now on.
		while (active < chain::max_steps && (1LL << active) < v) {
			lagged[active] = draw_at(
			    chain::lines_before(n, v - (1LL << active)) +
			    active);
			active++;
		}
		char *start = p;
		for (int k = active - 1; k >= 0; k--) {
			long long u = v - (1LL << k);
			p = pair(p, u, chain::weight(lagged[k]()));
			// On to the same step of the next source.
			for (int s = steps(u); s > 1; s--)
				lagged[k]();
		}
		for (int k = 0; v + (1LL << k) <= n; k++)
			p = pair(p, v + (1LL << k), chain::weight(own()));
		if (p > start)
			p--; // the space after the last
		*p++ = '\n';
		v++;
		return p;
	}

      private:
	int n;
	long long v;
	DrawAt draw_at;
	Draw own; // source v's lines
	// lagged[k]: the line from v - 2^k to v, for 2^k below v.
	Draw lagged[chain::max_steps];
	int active = 0;

	// The steps of source u: one for each power of two up to n - u.
	int steps(long long u) const
	{
		return 64 - __builtin_clzll(uint64_t(n - u));
	}

	static char *pair(char *p, long long u, unsigned w)
	{
		p = std::to_chars(p, p + 12, u).ptr;
		*p++ = ' ';
		p = std::to_chars(p, p + 4, w).ptr;
		*p++ = ' ';
		return p;
	}
};

} // namespace doubling_chain::formats
