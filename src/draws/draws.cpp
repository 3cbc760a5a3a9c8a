#include "draws/draws.h"

#include <cstring>
#include <dlfcn.h>
#ifdef __GLIBC__
#include <gnu/libc-version.h>
#endif
#include <mutex>
#include <vector>

namespace doubling_chain::draws
{

namespace
{

// Whether rand() is the C library's own glibc rand(), not one preloaded in
// its place: then random_r on a state of the same size draws its values.
// Worked out once: dladdr walks the loaded objects. glibc is known by a
// function of its own that no sanitizer's runtime stands in for, as
// AddressSanitizer's does for random_r.
bool
rand_is_glibcs()
{
#ifdef __GLIBC__
	static const bool glibcs = [] {
		Dl_info ours, glibc;
		return dladdr(reinterpret_cast<void *>(&std::rand), &ours) !=
		           0 &&
		       dladdr(reinterpret_cast<void *>(&gnu_get_libc_version),
		              &glibc) != 0 &&
		       ours.dli_fbase == glibc.dli_fbase;
	}();
	return glibcs;
#else
	return false;
#endif
}

// rand() has one state a process: where it is the source, one source at a
// time draws from it.
std::mutex &
rand_lock()
{
	static std::mutex lock;
	return lock;
}

} // namespace

bool
sources_apart()
{
	return rand_is_glibcs();
}

Source::Source() : own(rand_is_glibcs())
{
#ifdef __GLIBC__
	if (own) {
		std::memset(&data, 0, sizeof data);
		initstate_r(1, words, sizeof words, &data);
		return;
	}
#endif
	hold = std::unique_lock<std::mutex>(rand_lock());
}

// The seeds where glibc's seeding changes course: 0 is taken as 1, 2^31 - 1
// is 0 modulo 2^31 - 1, 2^31 is the first negative; and the ends.
static const uint32_t turns[] = {
    0, 1, 2, 2147483646u, 2147483647u, 2147483648u, 4294967295u, 1234567890u};

// The search's outputs seed by seed, at the turns and on runs of seeds
// across them.
static bool
outputs_fit()
{
#if DOUBLING_CHAIN_SEED_MODEL
	const uint32_t tops[] = {63, 2147483647u + 32, 4294967295u};
	uint32_t out[64];
	Source library;
	for (uint32_t top : tops) {
		first_outputs(top, 64, out);
		for (uint32_t k = 0; k < 64; k++) {
			library.seed(top - k);
			if (uint32_t(library.next()) != out[k])
				return false;
		}
	}
	for (uint32_t seed : turns) {
		library.seed(seed);
		for (int k = 0; k < output_count; k++)
			if (uint32_t(library.next()) != output(seed, k))
				return false;
	}
	return true;
#else
	// Built without it: the C library's own rand() alone.
	return false;
#endif
}

// The streams, jumped to places before, at and after the ends of the
// seeding's words and of the 310 values it throws away, against one run
// of the library's values from each seed.
static bool
streams_fit()
{
#if DOUBLING_CHAIN_SEED_MODEL
	const uint64_t places[] = {0, 1, 30, 31, 33, 34, 310, 1000};
	// Not on the stack, which may be a few kilobytes in all.
	std::vector<uint32_t> run(1040);
	Source library;
	for (uint32_t seed : turns) {
		library.seed(seed);
		for (uint32_t &v : run)
			v = uint32_t(library.next());
		for (uint64_t k : places) {
			Stream s = jump(seed, k);
			for (uint64_t d = k; d < k + 40; d++)
				if (s.next() != run[d])
					return false;
		}
	}
	return true;
#else
	return false;
#endif
}

bool
search_model_fits()
{
	static const bool fit = outputs_fit();
	return fit;
}

bool
model_fits()
{
	static const bool fit = streams_fit();
	return fit;
}

Model
model_at(uint32_t seed, uint64_t k)
{
	return {jump(seed, k)};
}

Library
library_at(uint32_t seed, uint64_t k)
{
	Library l{std::make_shared<Source>()};
	l.source->seed(seed);
	for (uint64_t d = 0; d < k; d++)
		l.source->next();
	return l;
}

} // namespace doubling_chain::draws
