// A rand() that is not glibc's, preloaded in its place: a plain 64-bit
// linear congruential generator, seeded in one step, as some C libraries'
// are. The seed tool's model of glibc's rand() does not fit it.
#include <cstdint>

static uint64_t state;

extern "C" void
srand(unsigned seed)
{
	state = seed;
}

extern "C" int
rand()
{
	state = state * 6364136223846793005u + 1442695040888963407u;
	return int(state >> 33);
}
