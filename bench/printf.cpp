// The plain version: one printf call per line, for comparison.
#include <cstdio>
#include <cstdlib>
#include <ctime>

int
main(int argc, char *argv[])
{
	// Only ever given a plain count by bench/run.
	int n = argc == 2 ? std::atoi(argv[1]) : 10;

	std::srand(static_cast<unsigned>(std::time(nullptr)));
	for (int i = 1; i < n; i++)
		for (long long delta = 1; i + delta <= n; delta *= 2)
			std::printf("v%d v%lld %u\n", i, i + delta,
			            unsigned(std::rand()) % 999 + 1);
	return 0;
}
