// Work shared among threads: up to a count of them run it at once while
// the caller waits and shows how far they have come; where none can
// start, the caller runs it alone. The search, --make and the check in
// ranges each run their work so.
#pragma once

#include "status-line.h"

#include <future>
#include <system_error>
#include <vector>

namespace workers
{

// Runs work(false) in up to count threads and waits for them all, calling
// show() whenever the status line is due; where none can start, or count
// is 0, runs work(true) in this thread instead: with true, it is the only
// thread, and shows the line itself. Work must not throw.
template <class Work, class Show>
void
run(int count, Work work, Show show)
{
	std::vector<std::future<void>> threads;
	try {
		for (int t = 0; t < count; t++)
			threads.push_back(
			    std::async(std::launch::async, work, false));
	} catch (const std::system_error &) {
		// No more threads: those that started share the work.
	}
	if (threads.empty()) {
		work(true);
		return;
	}
	for (std::future<void> &t : threads) {
		while (status_line::on() && t.wait_until(status_line::due()) ==
		                                std::future_status::timeout)
			show();
		t.get();
	}
}

} // namespace workers
