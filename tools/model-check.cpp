// Holds the model of rand() to the C library on every one of the 2^32
// seeds: the first value as the search computes it, seeds in runs, and the
// second as it is computed for one seed alone. A few minutes of every
// core; prints what differs, and exits 1 if anything does.
#include "draws/model.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace doubling_chain;

static constexpr uint32_t run = 1 << 16;
static constexpr uint32_t runs = uint32_t((uint64_t(1) << 32) / run);

// The runs k, k + workers, k + 2 workers, ...: the number that differ.
static unsigned long
check(uint32_t k, uint32_t workers)
{
	std::vector<uint32_t> out(run);
	unsigned long bad = 0;
	for (uint32_t r = k; r < runs; r += workers) {
		uint32_t top = r * run + (run - 1);
		draws::first_outputs(top, run, out.data());
		for (uint32_t t = 0; t < run; t++) {
			uint32_t seed = top - t;
			std::srand(seed);
			uint32_t first = uint32_t(std::rand());
			uint32_t second = uint32_t(std::rand());
			if (first == out[t] && second == draws::output(seed, 1))
				continue;
			if (bad++ < 5)
				std::fprintf(
				    stderr,
				    "model-check: seed %u: rand() gives "
				    "%u %u, the model %u %u\n",
				    seed, first, second, out[t],
				    draws::output(seed, 1));
		}
		if (k == 0 && r % (workers * 64) == 0)
			std::fprintf(stderr,
			             "\rmodel-check: %.0f%% of the seeds",
			             100.0 * r / runs);
	}
	return bad;
}

int
main()
{
	long n = sysconf(_SC_NPROCESSORS_ONLN);
	uint32_t workers = n > 0 ? uint32_t(n) : 1;
	std::fprintf(stderr, "model-check: all 2^32 seeds in %u processes\n",
	             workers);
	// Processes, not threads: rand() has one state a process.
	for (uint32_t k = 0; k < workers; k++) {
		pid_t pid = fork();
		if (pid < 0) {
			std::perror("model-check: fork");
			return 2;
		}
		if (pid == 0)
			_exit(check(k, workers) ? 1 : 0);
	}
	int failed = 0, status;
	while (wait(&status) > 0)
		failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
	std::fprintf(stderr, "\n");
	if (failed) {
		std::printf("model-check: the model differs from rand() (%d of "
		            "%u processes found seeds)\n",
		            failed, workers);
		return 1;
	}
	std::printf("model-check: the model draws what rand() draws, first "
	            "and second value, on all 4294967296 seeds\n");
	return 0;
}
