// Where the values of rand() come from: the C library's own generator, or,
// where the model of it fits this C library, a stream of the model's, one
// a thread, that can start anywhere in a run.
//
// The C library's values come from a state of this library's own where
// rand() is glibc's: glibc's random_r on a state of 31 words, as rand()
// has, draws the values that rand() draws, and the caller's rand() goes
// on as it was. Elsewhere, as where another rand() is preloaded, they come
// from rand() itself, which has one state a process, under one lock.
#pragma once

#include "draws/model.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace doubling_chain::draws
{

// Whether the model draws what this C library's srand and rand draw, on
// the seeds and at the places it checks: its streams, and the first
// values of seeds that the search tries. Each is worked out once, on its
// first call.
bool model_fits();
bool search_model_fits();

// Whether the C library's generator has a state of each source's own, as
// where rand() is glibc's, so that many sources can draw at once.
bool sources_apart();

// The C library's generator, seeded as srand() seeds rand(); inline, as
// the search seeds it a million times a second.
class Source
{
      public:
	Source();
	Source(const Source &) = delete;
	Source &operator=(const Source &) = delete;

	void seed(uint32_t seed)
	{
#ifdef __GLIBC__
		if (own) {
			srandom_r(seed, &data);
			return;
		}
#endif
		std::srand(seed);
	}

	int next()
	{
#ifdef __GLIBC__
		if (own) {
			int32_t v;
			random_r(&data, &v);
			return v;
		}
#endif
		return std::rand();
	}

      private:
	bool own; // random_r on a state of its own, not rand()
#ifdef __GLIBC__
	random_data data;
	char words[128]; // TYPE_3, 31 words, as rand()'s state
#endif
	std::unique_lock<std::mutex> hold; // rand()'s, where it is used
};

// A draw of the C library's values, the rand() of the C library.
struct Library {
	std::shared_ptr<Source> source;
	int operator()() const
	{
		return source->next();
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
// there; or the library's, drawn there one by one.
Model model_at(uint32_t seed, uint64_t k);
Library library_at(uint32_t seed, uint64_t k);

} // namespace doubling_chain::draws
