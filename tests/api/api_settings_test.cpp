// What a caller's settings and sinks do: a sink that says stop stops the
// making, in every format; progress grows to the total, from the calling
// thread; 0 threads are one a CPU, and no more than the CPUs run; a
// report that throws stops the call, whose exception the caller gets; and
// the caller's rand() goes on as it was.
#include "support/case_name.h"
#include "support/driver.h"

#include <doubling-chain/doubling-chain.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <sched.h>
#include <stdexcept>
#include <thread>
#include <utility>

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

// In every format, on one thread and on four, a part with its header and
// one without: a sink that says stop at its first block or at its last is
// called no more, and write() says so. On 933 vertices, METIS's part 2 on
// one thread ends in the bytes left over past its last vertex's line.
TEST(ApiSettings, ASinkThatSaysStopAtItsFirstOrLastBlockIsCalledNoMore)
{
	for (int threads : {1, 4})
		for (int f = int(dc::Format::text); f <= int(dc::Format::metis);
		     f++)
			for (int k : {1, 2}) {
				dc::Settings settings;
				settings.threads = threads;
				auto made = [&](int stop_at) {
					int calls = 0;
					bool all = dc::write(
					    s, dc::part_of(933, k, 2),
					    dc::Format(f),
					    [&](const char *, size_t) {
						    return ++calls != stop_at;
					    },
					    settings);
					return std::pair{all, calls};
				};
				const int blocks = made(0).second;
				for (int stop_at : {1, blocks})
					EXPECT_EQ(made(stop_at),
					          std::pair(false, stop_at))
					    << "format " << f << ", part " << k
					    << ", threads " << threads;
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

// A sink held up 5 ms for each 64 kB, or for each 4000 edges: the making
// takes two seconds, and reports how far it has come, twice a second,
// each more than the one before, from the thread that called.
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
		auto grew = [&](const char *form) {
			ASSERT_GE(done.size(), 2u) << form << threads;
			for (size_t k = 1; k < done.size(); k++)
				EXPECT_GE(done[k], done[k - 1])
				    << form << threads;
			EXPECT_LE(done.back(), dc::lines_of(part));
			done.clear();
		};
		dc::write(
		    s, part,
		    [](const char *, size_t len) {
			    std::this_thread::sleep_for(
			        std::chrono::microseconds(len / 13));
			    return true;
		    },
		    settings);
		grew("write ");
		dc::edges(
		    s, part,
		    [](const int32_t *, const int32_t *, const uint16_t *,
		       size_t count) {
			    std::this_thread::sleep_for(
			        std::chrono::microseconds(count * 5 / 4));
			    return true;
		    },
		    settings);
		grew("edges ");
	}
}

// The threads a call runs on besides the caller's, with the process held
// to two CPUs: 0 asks for one a CPU, and no more than the CPUs run.
struct ThreadsCase {
	const char *what;
	int asked, besides;
};

const ThreadsCase threads_cases[] = {
    {"none asked", 0, 2},
    {"one", 1, 0},
    {"the CPUs", 2, 2},
    {"one past them", 3, 2},
};

class ApiThreadsAsked : public testing::TestWithParam<ThreadsCase>
{
};

// The process's threads.
int
tasks()
{
	using std::filesystem::directory_iterator;
	return int(std::distance(directory_iterator("/proc/self/task"),
	                         directory_iterator()));
}

TEST_P(ApiThreadsAsked, AreTheCPUsAtMost)
{
	cpu_set_t all, two;
	ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
	if (CPU_COUNT(&all) < 2)
		GTEST_SKIP() << "one CPU";
	if (!SEED_MODEL)
		GTEST_SKIP() << "built without the model, which alone shares "
		                "the making";
	CPU_ZERO(&two);
	for (int c = 0, held = 0; held < 2; c++)
		if (CPU_ISSET(c, &all)) {
			CPU_SET(c, &two);
			held++;
		}
	ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
	dc::Settings settings;
	settings.threads = GetParam().asked;
	int most = 0;
	dc::write(
	    s, dc::part_of(2000000),
	    [&](const char *, size_t) {
		    most = std::max(most, tasks());
		    return true;
	    },
	    settings);
	sched_setaffinity(0, sizeof all, &all);
	EXPECT_EQ(most - 1, GetParam().besides);
}

INSTANTIATE_TEST_SUITE_P(, ApiThreadsAsked, testing::ValuesIn(threads_cases),
                         [](const auto &info) {
	                         return case_name(info.param.what);
                         });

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
