// The order in which the search tries the seeds, and its pieces. Pure.
#pragma once

#include <cstdint>

namespace doubling_chain::search
{

// The seeds of one piece: count of them, from top down.
struct Piece {
	uint32_t top, count;
};

// The first span seeds of the order start, start - 1, ..., 0, 2^32 - 1,
// ..., start + 1: a seed's place in it is start - seed, modulo 2^32. The
// threads claim them in pieces, each within one block of 65536 aligned
// seeds; the start's block makes two pieces, the first and the last. The
// span is a multiple of the block; all 2^32 seeds but in a build for the
// tests.
struct Sweep {
	static constexpr uint32_t piece = 1 << 16;
	uint32_t start;
	uint64_t span = uint64_t(1) << 32;

	uint32_t pieces() const
	{
		return uint32_t(span / piece + 1);
	}

	uint64_t place(uint32_t seed) const
	{
		return uint32_t(start - seed);
	}

	// The seeds of piece p, from 0 to pieces() - 1.
	Piece seeds(uint32_t p) const
	{
		uint32_t base = start & ~(piece - 1), first = start - base + 1;
		if (p == 0)
			return {start, first};
		uint32_t top = base - (p - 1) * piece - 1;
		if (p == pieces() - 1)
			return {top, uint32_t(span - first -
			                      uint64_t(p - 1) * piece)};
		return {top, piece};
	}
};

} // namespace doubling_chain::search
