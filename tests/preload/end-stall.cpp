// read(2) that tells the end of standard input only 1.2 s after it came,
// preloaded: a check of a regular file, which no pipe can stall, then
// lasts past a second, and a status line is due once it has read it all.
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

extern "C" ssize_t
read(int fd, void *buf, size_t len)
{
	static auto real =
	    (ssize_t(*)(int, void *, size_t))dlsym(RTLD_NEXT, "read");
	ssize_t got = real(fd, buf, len);
	if (fd == 0 && got == 0 && len > 0) {
		struct timespec stall = {1, 200000000};
		nanosleep(&stall, nullptr);
	}
	return got;
}
