// The doubling chain's edges as numbers, in the order of its lines: the
// loop of the lines without their text. Pure.
#pragma once

#include "chain/lines.h"

#include <cstdint>

namespace doubling_chain::chain
{

// Makes count edges from step *k of source *i on, of the graph on n
// vertices, each weight from draw(), into src, dst and wt; moves *i and
// *k past them. They must be there.
template <class Draw>
inline void
make_edges(int n, long long *i, int *k, long long count, Draw &draw,
           int32_t *src, int32_t *dst, uint16_t *wt)
{
	// Kept in locals: the arrays written might, for all the compiler
	// knows, be where *i, *k and the draw's state are.
	long long s = *i;
	int step = *k;
	Draw d = draw;
	while (count > 0) {
		for (; count > 0 && s + (1LL << step) <= n; step++, count--) {
			*src++ = int32_t(s);
			*dst++ = int32_t(s + (1LL << step));
			*wt++ = uint16_t(weight(d()));
		}
		if (s + (1LL << step) > n) {
			s++;
			step = 0;
		}
	}
	*i = s;
	*k = step;
	draw = d;
}

} // namespace doubling_chain::chain
