#include "draws.h"

#include "chain.h"

namespace draws
{

static_assert(chain::search_weights <= rand_model::output_count);

// The search's seed by seed outputs, on the seeds where glibc's seeding
// changes course (0, 2^31 - 1 and 2^31, the ends) and on runs of seeds
// across them; and the streams, jumped to places before, at and after
// the ends of the seeding's words and the 310 values it throws away.
static bool
fits()
{
#if DOUBLING_CHAIN_SEED_MODEL
	const uint32_t tops[] = {63, 2147483647u + 32, 4294967295u};
	uint32_t out[64];
	for (uint32_t top : tops) {
		rand_model::first_outputs(top, 64, out);
		for (uint32_t k = 0; k < 64; k++) {
			std::srand(top - k);
			if (uint32_t(std::rand()) != out[k])
				return false;
		}
	}
	const uint32_t seeds[] = {0,           1,           2,
	                          2147483646u, 2147483647u, 2147483648u,
	                          4294967295u, 1234567890u};
	for (uint32_t seed : seeds) {
		std::srand(seed);
		for (int k = 0; k < rand_model::output_count; k++)
			if (uint32_t(std::rand()) !=
			    rand_model::output(seed, k))
				return false;
	}
	const uint64_t places[] = {0, 1, 30, 31, 33, 34, 310, 1000};
	for (uint32_t seed : seeds) {
		for (uint64_t k : places) {
			rand_model::Stream s = rand_model::jump(seed, k);
			std::srand(seed);
			for (uint64_t d = 0; d < k; d++)
				std::rand();
			for (int d = 0; d < 40; d++)
				if (uint32_t(std::rand()) != s.next())
					return false;
		}
	}
	return true;
#else
	// Built without it: the C library's own rand() alone.
	return false;
#endif
}

bool
model_fits()
{
	static const bool fit = fits();
	return fit;
}

Model
model_at(uint32_t seed, uint64_t k)
{
	return {rand_model::jump(seed, k)};
}

Library
library_at(uint32_t seed, uint64_t k)
{
	std::srand(seed);
	for (uint64_t d = 0; d < k; d++)
		std::rand();
	return {};
}

} // namespace draws
