// Finds two seeds in one aligned block of 65536 whose first four weights,
// rand() % 999 + 1, are the same, from the block given (default 0) up, and
// prints them. The seed tool's tests use such a pair: the search must
// answer the earlier of the two in its order, however its threads run.
// The model proposes; the C library's own srand and rand confirm.
#include "chain/lines.h"
#include "draws/model.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace doubling_chain;

static constexpr uint32_t block = 1 << 16;

static bool
same_four(uint32_t a, uint32_t b)
{
	unsigned wa[4], wb[4];
	std::srand(a);
	for (unsigned &w : wa)
		w = chain::weight(std::rand());
	std::srand(b);
	for (unsigned &w : wb)
		w = chain::weight(std::rand());
	return std::equal(wa, wa + 4, wb);
}

int
main(int argc, char *argv[])
{
	uint64_t first = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 0;
	std::vector<uint32_t> out(block);
	std::vector<std::pair<uint32_t, uint32_t>> keyed(block);
	for (uint64_t b = first; b < (uint64_t(1) << 32) / block; b++) {
		uint32_t top = uint32_t(b * block + block - 1);
		draws::first_outputs(top, block, out.data());
		// The first two weights as one key, then the pairs that share
		// it.
		for (uint32_t t = 0; t < block; t++) {
			uint32_t seed = top - t;
			uint32_t second = draws::output(seed, 1);
			keyed[t] = {chain::weight(int(out[t])) * 1000 +
			                chain::weight(int(second)),
			            seed};
		}
		std::sort(keyed.begin(), keyed.end());
		for (uint32_t t = 1; t < block; t++) {
			for (uint32_t u = t;
			     u-- > 0 && keyed[u].first == keyed[t].first;) {
				uint32_t a = keyed[u].second,
				         c = keyed[t].second;
				if (same_four(a, c)) {
					std::printf("%u %u\n", std::min(a, c),
					            std::max(a, c));
					return 0;
				}
			}
		}
	}
	std::fprintf(stderr, "same-four: no pair from block %llu up\n",
	             (unsigned long long)first);
	return 1;
}
