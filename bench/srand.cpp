// The C library's cost a seed, as the search without the model pays it:
// srand, then rand for the first weight, on count seeds (default 2^22).
#include <cstdlib>

int
main(int argc, char *argv[])
{
	// Only ever given a plain count by bench/run.
	unsigned count = argc == 2 ? unsigned(std::atol(argv[1])) : 1u << 22;
	volatile unsigned sink = 0; // keeps the draws from being dropped
	for (unsigned s = 0; s < count; s++) {
		std::srand(4000000000u - s);
		sink = sink + unsigned(std::rand()) % 999;
	}
	return 0;
}
