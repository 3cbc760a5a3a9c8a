// Where the values of rand() come from: the C library itself, which has
// one state a process, or, where the model of it fits this C library, a
// stream of the model's, one a thread, that can start anywhere in a run.
#pragma once

#include "draws/model.h"

#include <cstdint>
#include <cstdlib>

namespace doubling_chain::draws
{

// Whether the model draws what this C library's srand and rand draw, on
// the seeds and at the places it checks: its streams, and the first
// values of seeds that the search tries. Each is worked out on its first
// call, which must come before any thread starts: it calls srand and rand.
bool model_fits();
bool search_model_fits();

struct Library {
	int operator()() const
	{
		return std::rand();
	}
};

struct Model {
	Stream stream;
	int operator()()
	{
		return int(stream.next());
	}
};

// The values after srand(seed) and k draws: the model's stream, jumped
// there; or the library itself, drawn there one by one.
Model model_at(uint32_t seed, uint64_t k);
Library library_at(uint32_t seed, uint64_t k);

} // namespace doubling_chain::draws
