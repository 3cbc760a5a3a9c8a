#include "jobs.h"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace jobs
{

static int given = 0;

void
limit(int threads)
{
	given = threads;
}

// The CPUs the process may run on, which taskset can hold it to.
static int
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

int
count()
{
	// More threads than CPUs would only take turns, each with its
	// buffers.
	int most = cpus();
	return given > 0 ? std::min(given, most) : most;
}

} // namespace jobs
