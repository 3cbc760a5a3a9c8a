// Threads that each make every t-th chunk of a run, leaping over the
// others with one leap, make the run of the library's values.
#include "draws/model.h"
#include "support/rand_values.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace doubling_chain;

namespace
{

// Plays the threads one after another on a single thread. Each jumps to its own first chunk, then
// draws a chunk and leaps, by turns, and every value drawn is compared with the library's at the
// same place in the run.
struct Chunks {
	uint32_t seed;
	int threads, chunk;
};

class RandModelChunks : public testing::TestWithParam<Chunks>
{
};

const Chunks rows[] = {{1700000000, 3, 1000}, {2147483648u, 4, 31}, {5, 1, 77}};

TEST_P(RandModelChunks, LeapsOverTheOtherChunks)
{
	const Chunks r = GetParam();
	const int chunks = 12;
	std::vector<uint32_t> lib = library(r.seed, 0, chunks * r.chunk);
	// The leap skips one chunk for each other thread: with 3 threads and chunks of 1000 it is
	// 2000, so t = 1 draws values 1000 to 1999 and goes on at 4000, chunk 4. With one thread it is
	// 0 and must change nothing.
	draws::Leap over = draws::leap(uint64_t(r.threads - 1) * r.chunk);
	for (int t = 0; t < r.threads; t++) {
		draws::Stream s = draws::jump(r.seed, uint64_t(t) * r.chunk);
		for (int c = t; c < chunks; c += r.threads) {
			for (int i = 0; i < r.chunk; i++)
				ASSERT_EQ(s.next(), lib[c * r.chunk + i])
				    << "seed " << r.seed << ", " << r.threads
				    << " threads, chunk " << c << ", value "
				    << i;
			draws::advance(s, over);
		}
	}
}

INSTANTIATE_TEST_SUITE_P(, RandModelChunks, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Chunks> &info) {
	                         const Chunks &r = info.param;
	                         return "seed_" + std::to_string(r.seed) +
	                                "_on_" + std::to_string(r.threads) +
	                                "_threads_chunks_of_" +
	                                std::to_string(r.chunk);
                         });

} // namespace
