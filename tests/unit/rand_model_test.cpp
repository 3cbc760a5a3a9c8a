// The seed tool's model of glibc's rand(), held to the C library's own
// srand and rand directly: a fault in the model must fail here, by its
// answer, not only slow the search down by sending it to the library.
#include "draws/model.h"
#include "support/rand_values.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using namespace doubling_chain;

namespace
{

// The same from random_r, which is what glibc's rand() runs, on a state of
// its own and without rand()'s lock: many times faster for the values far
// into a run. JumpsAgainstTheLibrary holds it to rand() first.
std::vector<uint32_t>
unlocked(uint32_t seed, uint64_t k, int n)
{
	random_data data{};
	char state[128]; // glibc's default degree, 31 words
	initstate_r(seed, state, sizeof state, &data);
	int32_t x;
	for (uint64_t i = 0; i < k; i++)
		random_r(&data, &x);
	std::vector<uint32_t> v(n);
	for (uint32_t &y : v) {
		random_r(&data, &x);
		y = uint32_t(x);
	}
	return v;
}

// All the values the model gives, for the seeds where glibc's seeding
// changes course: 0 (taken as 1), 2^31 - 1 (0 modulo 2^31 - 1), 2^31 (the
// first negative), and the ends.
TEST(RandModel, EveryOutputOfTheSeedsAtTheTurns)
{
	for (uint32_t seed : {0u, 1u, 2u, 2147483646u, 2147483647u, 2147483648u,
	                      2147483649u, 4294967294u, 4294967295u}) {
		std::srand(seed);
		for (int k = 0; k < draws::output_count; k++)
			EXPECT_EQ(draws::output(seed, k), uint32_t(std::rand()))
			    << "seed " << seed << ", value " << k;
	}
}

// The first values of runs of seeds, the way the search computes them:
// down across 2^31 from above it and from it, down to 0, and down from
// the top.
TEST(RandModel, RunsAcrossTheTurns)
{
	for (uint32_t top : {2147483648u + 500, 2147483648u + 15, 2147483648u,
	                     999u, 4294967295u}) {
		std::vector<uint32_t> out(1000);
		draws::first_outputs(top, 1000, out.data());
		for (uint32_t t = 0; t < 1000; t++) {
			std::srand(top - t);
			EXPECT_EQ(out[t], uint32_t(std::rand()))
			    << "seed " << top - t << " in the run from " << top;
		}
	}
}

// A whole piece of the search, 65536 seeds in one run: an error that
// grows by a little at every step shows by its end.
TEST(RandModel, OneLongRun)
{
	const uint32_t top = 3000000000u + 65535;
	std::vector<uint32_t> out(65536);
	draws::first_outputs(top, 65536, out.data());
	for (uint32_t t = 0; t < 65536; t++) {
		std::srand(top - t);
		ASSERT_EQ(out[t], uint32_t(std::rand())) << "seed " << top - t;
	}
}

// 65536 seeds spread over the whole space: 256 runs of 256, 16 lanes
// each, their first values, and all the values of each run's first seed.
TEST(RandModel, SeedsSpreadOverTheSpace)
{
	std::vector<uint32_t> out(256);
	for (uint32_t r = 0; r < 256; r++) {
		uint32_t top = r * 16777259u + 255; // a prime stride: odd tops
		draws::first_outputs(top, 256, out.data());
		for (uint32_t t = 0; t < 256; t++) {
			std::srand(top - t);
			ASSERT_EQ(out[t], uint32_t(std::rand()))
			    << "seed " << top - t;
		}
		std::srand(top);
		for (int k = 0; k < draws::output_count; k++)
			ASSERT_EQ(draws::output(top, k), uint32_t(std::rand()))
			    << "seed " << top << ", value " << k;
	}
}

// Jumps from the seeds at the turns of the seeding: to values that come
// from the words the sums start with and from the first sums of sums,
// past srand's 310, and far on, where the squares and their reductions
// do the work. 40 values go through a stream's words and on past them.
TEST(RandModel, JumpsAgainstTheLibrary)
{
	const uint32_t seeds[] = {0u,          1u,          2u,
	                          12345u,      1700000000u, 2147483647u,
	                          2147483648u, 3000000017u, 4294967295u};
	for (uint32_t seed : seeds)
		for (uint64_t k : {0, 1, 30, 31, 33, 34, 310, 1000000})
			EXPECT_EQ(draws(draws::jump(seed, k)),
			          library(seed, k, 40))
			    << "seed " << seed << ", " << k << " values on";
	// Far into a run, by random_r, which draws what rand() draws.
	const uint64_t far = (uint64_t(1) << 27) + 29;
	for (uint32_t seed : {1u, 2147483648u, 4294967295u}) {
		ASSERT_EQ(unlocked(seed, 1000000, 40),
		          library(seed, 1000000, 40))
		    << "seed " << seed;
		EXPECT_EQ(draws(draws::jump(seed, far)),
		          unlocked(seed, far, 40))
		    << "seed " << seed << ", " << far << " values on";
	}
}

} // namespace
