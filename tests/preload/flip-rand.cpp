// glibc's rand() with one change, preloaded in its place: after srand, the
// first value is glibc's, and every later one has its low bit flipped. It
// agrees with a model of glibc's rand() on every first value, so only a
// check of later values tells that the model does not fit it. Built with
// FLIPPED_PLACE, only the value at that place is flipped: a check of the
// model that stops short of it does not tell.
#include <dlfcn.h>

static int drawn; // values since the last srand

extern "C" void
srand(unsigned seed)
{
	static auto real = (void (*)(unsigned))dlsym(RTLD_NEXT, "srand");
	drawn = 0;
	real(seed);
}

extern "C" int
rand()
{
	static auto real = (int (*)())dlsym(RTLD_NEXT, "rand");
	int v = real();
#ifdef FLIPPED_PLACE
	return drawn++ == FLIPPED_PLACE ? v ^ 1 : v;
#else
	return drawn++ == 0 ? v : v ^ 1;
#endif
}
