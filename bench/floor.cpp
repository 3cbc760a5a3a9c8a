// The floor: the same loop and the same rand() draws as doubling-chain, and
// no output. Nothing that writes lines can cost less than this.
#include <cstdlib>
#include <ctime>

int
main(int argc, char *argv[])
{
	// Only ever given a plain count by bench/run.
	int n = argc == 2 ? std::atoi(argv[1]) : 10;

	std::srand(static_cast<unsigned>(std::time(nullptr)));
	volatile unsigned sink = 0; // keeps the weights from being dropped
	for (int i = 1; i < n; i++)
		for (long long delta = 1; i + delta <= n; delta *= 2)
			sink = sink + unsigned(std::rand()) % 999 + 1;
	return 0;
}
