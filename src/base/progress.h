// How a task runs: on how many threads, and whom it tells how far it has
// come. A task that ends within a second tells nothing; a longer one tells
// twice a second, always from the thread that started it.
#pragma once

#include <chrono>
#include <functional>

namespace doubling_chain::base
{

// How far a task has come: done of total, total -1 where it is not known
// (the bytes of a pipe).
using Report = std::function<void(long long done, long long total)>;

struct Settings {
	int threads = 0; // 0: one a CPU; never more than the CPUs
	Report progress; // empty: nobody asks
};

// One task's progress, paced: the report is due a second after the task
// starts, then half a second after each one made.
class Progress
{
      public:
	using clock = std::chrono::steady_clock;

	explicit Progress(const Report &report)
	    : report(report), next(clock::now() + std::chrono::seconds(1))
	{
	}

	// Whether anybody asks at all.
	bool wanted() const
	{
		return bool(report);
	}

	clock::time_point due() const
	{
		return next;
	}

	// Tells done of total, if it is due.
	void tell(long long done, long long total)
	{
		if (!report)
			return;
		clock::time_point now = clock::now();
		if (now < next)
			return;
		next = now + std::chrono::milliseconds(500);
		report(done, total);
	}

      private:
	const Report &report;
	clock::time_point next;
};

} // namespace doubling_chain::base
