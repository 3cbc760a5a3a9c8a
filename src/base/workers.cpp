#include "base/workers.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <vector>

namespace doubling_chain::base
{
namespace
{

// The CPUs the process may run on.
int
cpus()
{
#ifdef CPU_COUNT
	cpu_set_t set;
	if (sched_getaffinity(0, sizeof set, &set) == 0)
		return CPU_COUNT(&set);
#endif
	unsigned n = std::thread::hardware_concurrency();
	return n > 0 ? int(n) : 1;
}

// The threads of one run: how many still run, and how many could not take
// their memory.
struct Crew {
	const std::function<void(bool)> *work;
	const std::function<void()> *stop;
	std::mutex lock;
	std::condition_variable ended;
	int running = 0, without_memory = 0;
	std::exception_ptr error; // the first that work or show() threw

	// Keeps the exception being handled, if it is the first, and stops
	// the work.
	void failed()
	{
		{
			std::lock_guard<std::mutex> hold(lock);
			if (error)
				return;
			error = std::current_exception();
		}
		(*stop)();
	}
};

void *
start(void *crew)
{
	Crew &c = *static_cast<Crew *>(crew);
	bool fed = true;
	try {
		(*c.work)(false);
	} catch (const std::bad_alloc &) {
		fed = false;
	} catch (...) {
		c.failed();
	}
	std::lock_guard<std::mutex> hold(c.lock);
	c.running--;
	c.without_memory += !fed;
	c.ended.notify_one();
	return nullptr;
}

// Starts up to count threads of the crew, each with a stack of its own
// size; returns their ids, fewer where no more can start.
std::vector<pthread_t>
started(Crew &c, int count)
{
	std::vector<pthread_t> ids;
	pthread_attr_t attr;
	if (count <= 0 || pthread_attr_init(&attr) != 0)
		return ids;
	try {
		ids.reserve(size_t(count));
	} catch (const std::bad_alloc &) {
		count = 0;
	}
	pthread_attr_setstacksize(&attr, worker_stack);
	for (int t = 0; t < count; t++) {
		pthread_t id;
		{
			std::lock_guard<std::mutex> hold(c.lock);
			c.running++;
		}
		if (pthread_create(&id, &attr, start, &c) != 0) {
			std::lock_guard<std::mutex> hold(c.lock);
			c.running--;
			break;
		}
		ids.push_back(id);
	}
	pthread_attr_destroy(&attr);
	return ids;
}

// Waits for the crew's threads to end, showing progress when it is due,
// until show() throws.
void
wait_for(Crew &c, const Progress &progress, const std::function<void()> &show)
{
	std::unique_lock<std::mutex> hold(c.lock);
	while (c.running > 0) {
		if (!progress.wanted() || c.error) {
			c.ended.wait(hold);
			continue;
		}
		if (c.ended.wait_until(hold, progress.due()) ==
		    std::cv_status::timeout) {
			hold.unlock();
			try {
				show();
			} catch (...) {
				c.failed();
			}
			hold.lock();
		}
	}
}

} // namespace

int
threads_for(int asked)
{
	int most = cpus();
	return asked > 0 ? std::min(asked, most) : most;
}

void
run(int count, const std::function<void(bool)> &work, const Progress &progress,
    const std::function<void()> &show, const std::function<void()> &stop)
{
	Crew c;
	c.work = &work;
	c.stop = &stop;
	std::vector<pthread_t> ids = started(c, count);
	if (ids.empty()) {
		work(true);
		return;
	}
	wait_for(c, progress, show);
	for (pthread_t id : ids)
		pthread_join(id, nullptr);
	if (c.error)
		std::rethrow_exception(c.error);
	if (c.without_memory == int(ids.size()))
		work(true);
}

} // namespace doubling_chain::base
