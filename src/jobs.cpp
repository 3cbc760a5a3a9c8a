#include "jobs.h"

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

int
count()
{
	if (given > 0)
		return given;
#ifdef CPU_COUNT
	cpu_set_t set;
	if (sched_getaffinity(0, sizeof set, &set) == 0)
		return CPU_COUNT(&set);
#endif
	unsigned n = std::thread::hardware_concurrency();
	return n > 0 ? int(n) : 1;
}

} // namespace jobs
