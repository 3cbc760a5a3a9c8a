// fclose(3) of standard output that closes it, then fails with EIO, as a
// close on a network file system does where a write it held back fails:
// preloaded, so that a program that does not check its close is seen to
// take that for a success.
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>

extern "C" int
fclose(FILE *f)
{
	static auto real = (int (*)(FILE *))dlsym(RTLD_NEXT, "fclose");
	bool out = f == stdout;
	int r = real(f);
	if (!out)
		return r;
	errno = EIO;
	return EOF;
}
