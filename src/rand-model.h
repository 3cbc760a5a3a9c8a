// A model of glibc's rand(): what it returns after srand(seed), worked out
// from the seed without calling either. See rand-model.cpp.
#pragma once

#include <cstdint>

namespace rand_model
{

// How many of the first values of rand() output() gives.
constexpr int output_count = 16;

// The k-th value of rand() after srand(seed), for k < output_count.
uint32_t output(uint32_t seed, int k);

// The first value of rand() after srand(s) for s = top, top - 1, ...,
// down to top - count + 1, which must not pass below 0: out[t] for the
// seed top - t.
void first_outputs(uint32_t top, uint32_t count, uint32_t *out);

} // namespace rand_model
