// The lines of each format that writes one line an edge, or two, made as
// the generator's are: the source's digits once per source, each
// destination's bumped in place. Each has the generator's Lines' calls,
// and longest, the most bytes an edge takes.
#pragma once

#include "chain/lines.h"

#include <cstdint>
#include <cstring>

namespace doubling_chain::formats
{

// "I J W", the vertices numbered from 1, or from 0.
template <int shift> struct WelLines : chain::LinesOf<false, shift> {
	static constexpr size_t longest = chain::longest_line - 2;
	using chain::LinesOf<false, shift>::LinesOf;
};

// "J I W": the lower triangle, the higher vertex first.
struct MtxLines : chain::LinesOf<false, 0> {
	static constexpr size_t longest = chain::longest_line - 2;
	using LinesOf::LinesOf;

	char *line(char *p, int k, unsigned wt)
	{
		chain::bump(dst[k], dst_len[k]);
		std::memcpy(p, dst[k], chain::over_copy);
		p += dst_len[k];
		*p++ = ' ';
		std::memcpy(p, head, chain::over_copy);
		p += head_len - 1; // its digits, not its space
		std::memcpy(p, chain::weights[wt].data(), 8);
		return p + chain::weights[wt][7];
	}
};

// "a I J W" and "a J I W": each edge an arc both ways.
struct DimacsLines : chain::LinesOf<false, 0> {
	static constexpr size_t longest = 2 * chain::longest_line;
	using LinesOf::LinesOf;

	char *line(char *p, int k, unsigned wt)
	{
		chain::bump(dst[k], dst_len[k]);
		const char *w = chain::weights[wt].data();
		*p++ = 'a';
		*p++ = ' ';
		std::memcpy(p, head, chain::over_copy);
		p += head_len;
		std::memcpy(p, dst[k], chain::over_copy);
		p += dst_len[k];
		std::memcpy(p, w, 8);
		p += w[7];
		*p++ = 'a';
		*p++ = ' ';
		std::memcpy(p, dst[k], chain::over_copy);
		p += dst_len[k];
		*p++ = ' ';
		std::memcpy(p, head, chain::over_copy);
		p += head_len - 1;
		std::memcpy(p, w, 8);
		return p + w[7];
	}
};

// int32 I, int32 J, uint16 W, little-endian, whatever the machine's order.
struct BinLines {
	static constexpr size_t longest = 10;
	int32_t i = 1;

	explicit BinLines(long long i = 1, int = 0) : i(int32_t(i))
	{
	}
	void source(int s)
	{
		i = s;
	}
	int source_now() const
	{
		return i;
	}
	static char *put(char *p, uint32_t v, int bytes)
	{
		for (int b = 0; b < bytes; b++)
			*p++ = char(v >> (8 * b));
		return p;
	}
	char *line(char *p, int k, unsigned wt)
	{
		p = put(p, uint32_t(i), 4);
		p = put(p, uint32_t(int64_t(i) + (int64_t(1) << k)), 4);
		return put(p, wt, 2);
	}
};

} // namespace doubling_chain::formats
