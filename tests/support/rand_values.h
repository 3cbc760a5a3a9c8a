// The values that the model of glibc's rand() is held to, for its tests:
// the C library's own, and a stream's.
#pragma once

#include "draws/model.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

// In each test's own namespace, where the name draws is the function's,
// not the library's namespace.
namespace
{

// The C library's values k to k + n - 1 after srand(seed).
inline std::vector<uint32_t>
library(uint32_t seed, uint64_t k, int n)
{
	std::srand(seed);
	for (uint64_t i = 0; i < k; i++)
		std::rand();
	std::vector<uint32_t> v(n);
	for (uint32_t &x : v)
		x = uint32_t(std::rand());
	return v;
}

// The next n values of s.
inline std::vector<uint32_t>
draws(doubling_chain::draws::Stream s, int n = 40)
{
	std::vector<uint32_t> v(n);
	for (uint32_t &x : v)
		x = s.next();
	return v;
}

} // namespace
