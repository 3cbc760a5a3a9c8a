// Bytes of edge lines as the checks compare them: counted by their line
// feeds, and two lines compared. Pure.
#pragma once

#include "chain/lines.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace doubling_chain::chain
{

// The line feeds in p[0..len), 16 bytes at a time in a vector register: a
// per-byte loop costs the check of a pipe a tenth of its time.
inline long long
lines_in(const char *p, size_t len)
{
	typedef unsigned char bytes __attribute__((vector_size(16)));
	const bytes nl = {'\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n',
	                  '\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n'};
	long long n = 0;
	size_t k = 0;
	while (len - k >= 16) {
		// Each lane counts to 255 at most before it is added up.
		bytes run = {};
		size_t end = k + std::min(len - k, size_t(255 * 16)) / 16 * 16;
		for (; k < end; k += 16) {
			bytes x;
			std::memcpy(&x, p + k, 16);
			run -= (bytes)(x == nl); // a match is all ones, -1
		}
		for (int l = 0; l < 16; l++)
			n += run[l];
	}
	for (; k < len; k++)
		n += p[k] == '\n';
	return n;
}

// Whether the lines a and b of len bytes are the same. A line has 8 to 28
// bytes, so two overlapping compares of 8 or of 16 bytes, which compile to
// a few loads, cover it; a call of memcmp for each line costs more.
inline bool
same_line(const char *a, const char *b, size_t len)
{
	if (len > 16)
		return std::memcmp(a, b, 16) == 0 &&
		       std::memcmp(a + len - 16, b + len - 16, 16) == 0;
	return std::memcmp(a, b, 8) == 0 &&
	       std::memcmp(a + len - 8, b + len - 8, 8) == 0;
}
static_assert(longest_line <= 32);

} // namespace doubling_chain::chain
