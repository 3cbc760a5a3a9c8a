// A model of glibc's rand(): what it returns after srand(seed), worked out
// from the seed without calling either. See rand-model.cpp.
#pragma once

#include "chain/lines.h"

#include <cstdint>

namespace doubling_chain::draws
{

// How many of the first values of rand() output() gives: as many as the
// search compares.
constexpr int output_count = chain::search_weights;

// The k-th value of rand() after srand(seed), for k < output_count.
uint32_t output(uint32_t seed, int k);

// The first value of rand() after srand(s) for s = top, top - 1, ...,
// down to top - count + 1, which must not pass below 0: out[t] for the
// seed top - t.
void first_outputs(uint32_t top, uint32_t count, uint32_t *out);

// The values of rand() from some point on, made without the C library, so
// that each thread can keep one of its own. jump() makes one.
constexpr int stream_words = 31;

struct Stream {
	// 31 words of glibc's state in the order it made them: rand()'s next
	// value is word[pos] >> 1, or, once pos is 31, the first of the words
	// that step() makes next.
	uint32_t word[stream_words];
	uint32_t pos;

	uint32_t next()
	{
		if (pos == stream_words)
			step();
		return word[pos++] >> 1;
	}

	// Replaces the words by the 31 that follow them, and pos by 0.
	void step();
};

// The values of rand() after srand(seed) and k calls of rand().
Stream jump(uint32_t seed, uint64_t k);

// A jump of d values, worked out once for use on many streams: x^d modulo
// x^31 - x^28 - 1, whose coefficients take any 31 words in a row to the
// word d places after the first of them.
struct Leap {
	uint32_t c[stream_words];
};

Leap leap(uint64_t d);

// Skips the d values of the leap, as d calls of s.next() would.
void advance(Stream &s, const Leap &l);

} // namespace doubling_chain::draws
