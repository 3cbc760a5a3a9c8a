// What a caller's settings and sinks do: a sink that says stop stops the
// making; progress grows to the total, from the calling thread; a report
// that throws stops the call, whose exception the caller gets; and the
// caller's rand() goes on as it was.
#include "support/driver.h"

#include <doubling-chain/doubling-chain.h>

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace dc = doubling_chain;

namespace
{

constexpr uint32_t s = 1797595200;

TEST(ApiSettings, ASinkThatSaysStopStopsTheMaking)
{
	const dc::Part part = dc::part_of(2000000);
	for (int threads : {1, 4}) {
		dc::Settings settings;
		settings.threads = threads;
		int calls = 0;
		EXPECT_FALSE(dc::write(
		    s, part, [&](const char *, size_t) { return ++calls < 3; },
		    settings));
		EXPECT_EQ(calls, 3) << threads;
		calls = 0;
		EXPECT_FALSE(dc::edges(
		    s, part,
		    [&](const int32_t *, const int32_t *, const uint16_t *,
		        size_t) { return ++calls < 3; },
		    settings));
		EXPECT_EQ(calls, 3) << threads;
	}
}

// The header is a write too: a sink that says stop at it stops the making
// there, where the header is the whole graph too.
TEST(ApiSettings, ASinkThatSaysStopAtTheHeaderStops)
{
	for (dc::Format f :
	     {dc::Format::mtx, dc::Format::dimacs, dc::Format::metis})
		for (int n : {1, 1000}) {
			int calls = 0;
			EXPECT_FALSE(dc::write(s, dc::part_of(n), f,
			                       [&](const char *, size_t) {
				                       calls++;
				                       return false;
			                       }))
			    << n;
			EXPECT_EQ(calls, 1) << n;
		}
}

// A sink held up 5 ms for each 64 kB: the making takes two seconds, and
// reports how far it has come, twice a second, each more than the one
// before, from the thread that called.
TEST(ApiSettings, ProgressGrowsToTheTotal)
{
	const dc::Part part = dc::part_of(100000);
	for (int threads : {1, 4}) {
		std::vector<int64_t> done;
		dc::Settings settings;
		settings.threads = threads;
		const std::thread::id caller = std::this_thread::get_id();
		settings.progress = [&](int64_t d, int64_t total) {
			EXPECT_EQ(std::this_thread::get_id(), caller);
			EXPECT_EQ(total, dc::lines_of(part));
			done.push_back(d);
		};
		dc::write(
		    s, part,
		    [](const char *, size_t len) {
			    std::this_thread::sleep_for(
			        std::chrono::microseconds(len / 13));
			    return true;
		    },
		    settings);
		ASSERT_GE(done.size(), 2u) << threads;
		for (size_t k = 1; k < done.size(); k++)
			EXPECT_GE(done[k], done[k - 1]) << threads;
		EXPECT_LE(done.back(), dc::lines_of(part));
	}
}

TEST(ApiSettings, AReportThatThrowsStopsTheCall)
{
	for (int threads : {1, 4}) {
		dc::Settings settings;
		settings.threads = threads;
		settings.progress = [](int64_t, int64_t) {
			throw std::runtime_error("enough");
		};
		long long blocks = 0;
		auto slow = [&](const char *, size_t) {
			blocks++;
			std::this_thread::sleep_for(
			    std::chrono::milliseconds(5));
			return true;
		};
		EXPECT_THROW(dc::write(s, dc::part_of(2000000), slow, settings),
		             std::runtime_error);
		// A second and a little: nowhere near the graph's 39 MB.
		EXPECT_LT(blocks, 600) << threads;
	}
}

// The library draws from a generator of its own: after any call, the
// caller's rand() gives what it would have.
TEST(ApiSettings, TheCallersRandGoesOn)
{
	const std::string graph = expected(100, s); // which draws from rand()
	std::srand(77);
	std::rand();
	const int want = std::rand();
	std::srand(77);
	std::rand();
	dc::Settings one;
	one.threads = 1;
	dc::write(
	    s, dc::part_of(1000), [](const char *, size_t) { return true; },
	    one);
	dc::edges(s, dc::part_of(1000), one);
	dc::Input in = dc::Input::bytes(graph);
	dc::check(in, s, 100, one);
	dc::Input again = dc::Input::bytes(graph);
	dc::second_of(again, s + 86400, one);
	EXPECT_EQ(std::rand(), want);
}

} // namespace
