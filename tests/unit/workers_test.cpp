// The pool that work shares, in-process: what a thread's work throws stops
// the others and reaches the caller, as no program's work throws today,
// but a sink or a report of the library's may.
#include "base/workers.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using namespace doubling_chain;

namespace
{

TEST(Workers, AThreadsFailureStopsTheOthersAndReachesTheCaller)
{
	std::atomic<int> started{0};
	std::atomic<bool> stopped{false}, alone{false};
	const base::Report nobody;
	base::Progress progress(nobody);
	// The first thread fails; the others run until they are stopped, or
	// give up after a while, so that a pool that does not stop them
	// still ends.
	auto work = [&](bool by_itself) {
		if (by_itself) {
			alone = true;
			return;
		}
		if (started++ == 0)
			throw std::runtime_error("the first thread's failure");
		auto until =
		    std::chrono::steady_clock::now() + std::chrono::seconds(5);
		while (!stopped && std::chrono::steady_clock::now() < until)
			std::this_thread::sleep_for(
			    std::chrono::milliseconds(1));
	};
	bool thrown = false;
	try {
		base::run(
		    4, work, progress, [] {}, [&] { stopped = true; });
	} catch (const std::runtime_error &e) {
		thrown = true;
		EXPECT_STREQ(e.what(), "the first thread's failure");
	}
	ASSERT_FALSE(alone) << "no thread started";
	EXPECT_TRUE(thrown);
	EXPECT_TRUE(stopped);
}

} // namespace
