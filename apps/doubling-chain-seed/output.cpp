/*
 * Keeps a lost write to standard output from passing as success. print() goes through
 * line-buffered stdio and exits at the first error, while put() turns buffering off, returns false
 * and leaves the reason for close() to report.
 */
#include "output.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <err.h>
#include <fcntl.h>
#include <unistd.h>

namespace doubling_chain::seed_tool
{

void
hold_standard_descriptors()
{
	for (int fd = 0; fd <= 2; fd++) {
		if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
			continue;
		// open() takes the lowest free descriptor, which is fd itself as the loop goes up from 0;
		// any other result is an error.
		if (open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY) != fd)
			err(2, "/dev/null");
	}
}

Output::Output()
{
	std::setvbuf(stdout, nullptr, _IOLBF, 0);
}

void
Output::print(const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	std::vprintf(format, ap);
	va_end(ap);
	if (std::ferror(stdout))
		err(2, "write error");
}

bool
Output::put(const char *bytes, size_t size)
{
	if (!raw) {
		// The blocks are whole already; a stdio buffer as well would
		// only split each into two writes.
		std::setvbuf(stdout, nullptr, _IONBF, 0);
		raw = true;
	}
	if (std::fwrite(bytes, 1, size, stdout) == size)
		return true;
	// Saved at once, as later calls can change errno before close() reports it.
	failed = errno;
	return false;
}

void
Output::close()
{
	if (failed) {
		errno = failed;
		err(2, "write error");
	}
	if (std::ferror(stdout) || std::fclose(stdout) != 0)
		err(2, "write error");
}

} // namespace doubling_chain::seed_tool
