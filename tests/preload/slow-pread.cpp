// pread(2) that takes 15 ms longer each time, preloaded: a regular file's
// check in ranges, which reads by offset and takes milliseconds on every
// CPU, then lasts seconds, and its status line is due while the ranges
// run.
#include <ctime>
#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{

void
held_up()
{
	struct timespec wait = {0, 15000000};
	nanosleep(&wait, nullptr);
}

} // namespace

extern "C" ssize_t
pread(int fd, void *buf, size_t len, off_t at)
{
	static auto real =
	    (ssize_t(*)(int, void *, size_t, off_t))dlsym(RTLD_NEXT, "pread");
	held_up();
	return real(fd, buf, len, at);
}

extern "C" ssize_t
pread64(int fd, void *buf, size_t len, off_t at)
{
	static auto real =
	    (ssize_t(*)(int, void *, size_t, off_t))dlsym(RTLD_NEXT, "pread64");
	held_up();
	return real(fd, buf, len, at);
}
