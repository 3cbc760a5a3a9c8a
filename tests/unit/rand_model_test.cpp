// The seed tool's model of glibc's rand(), held to the C library's own
// srand and rand directly: a fault in the model must fail here, by its
// answer, not only slow the search down by sending it to the library.
#include "draws/model.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using namespace doubling_chain;

namespace
{

// The C library's values k to k + n - 1 after srand(seed).
std::vector<uint32_t>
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

// The next n values of s.
std::vector<uint32_t>
draws(draws::Stream s, int n = 40)
{
	std::vector<uint32_t> v(n);
	for (uint32_t &x : v)
		x = s.next();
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

// Where the library cannot go in a test's time, a jump of a + b values
// must agree with a jump of a and then b values drawn, or a leap of b from
// the point m values after the jump of a. The largest run of the tool
// draws 64424509410 values.
TEST(RandModel, JumpsByTwoRoutes)
{
	const uint64_t most = 64424509410;
	const uint64_t top = uint64_t(1) << 36;
	struct {
		uint32_t seed;
		uint64_t a, b;
	} drawn[] = {
	    {7, 0, 1},
	    {7, 0, 31},
	    {7, 5, 26},
	    {7, 1, 100},
	    {4294967295u, top - 1, 1},
	    {1700000000, most - 77, 77},
	    {2147483648u, most, 40},
	};
	for (auto r : drawn) {
		draws::Stream s = draws::jump(r.seed, r.a);
		for (uint64_t i = 0; i < r.b; i++)
			s.next();
		EXPECT_EQ(draws(s), draws(draws::jump(r.seed, r.a + r.b)))
		    << "seed " << r.seed << ", " << r.a << " then " << r.b
		    << " drawn";
	}
	struct {
		uint32_t seed;
		uint64_t a, m, b;
	} leapt[] = {
	    {1, 0, 0, 0},
	    {1, 0, 0, 1},
	    {1, 0, 1, 30},
	    {1, 10, 21, 31},
	    {2147483648u, 1000, 40, 999999},
	    {4294967295u, most - top / 4, 17, top / 4 - 17},
	    {1700000000, top / 2, 0, most - top / 2},
	    {0, 3, 31, most},
	    {2147483647u, most - 1, 1, 1},
	};
	for (auto r : leapt) {
		draws::Stream s = draws::jump(r.seed, r.a);
		for (uint64_t i = 0; i < r.m; i++)
			s.next();
		draws::advance(s, draws::leap(r.b));
		EXPECT_EQ(draws(s), draws(draws::jump(r.seed, r.a + r.m + r.b)))
		    << "seed " << r.seed << ", " << r.a << ", " << r.m
		    << " drawn, then a leap of " << r.b;
	}
}

// Threads that each make every t-th chunk of a run, leaping over the
// others with one leap, make the run of the library's values.
TEST(RandModel, LeapsOverTheOtherChunks)
{
	struct {
		uint32_t seed;
		int threads, chunk;
	} rows[] = {{1700000000, 3, 1000}, {2147483648u, 4, 31}, {5, 1, 77}};
	for (auto r : rows) {
		const int chunks = 12;
		std::vector<uint32_t> lib =
		    library(r.seed, 0, chunks * r.chunk);
		draws::Leap over =
		    draws::leap(uint64_t(r.threads - 1) * r.chunk);
		for (int t = 0; t < r.threads; t++) {
			draws::Stream s =
			    draws::jump(r.seed, uint64_t(t) * r.chunk);
			for (int c = t; c < chunks; c += r.threads) {
				for (int i = 0; i < r.chunk; i++)
					ASSERT_EQ(s.next(),
					          lib[c * r.chunk + i])
					    << "seed " << r.seed << ", "
					    << r.threads << " threads, chunk "
					    << c << ", value " << i;
				draws::advance(s, over);
			}
		}
	}
}

} // namespace
