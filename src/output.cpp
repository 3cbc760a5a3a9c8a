/*
 * Guards the standard descriptors at the start and turns a failed write or close of standard
 * output into exit status 2.
 */
#include "output.h"

#include <cerrno>
#include <cstdio>
#include <err.h>
#include <fcntl.h>
#include <unistd.h>

namespace output
{

void
hold_standard_descriptors()
{
	for (int fd = 0; fd <= 2; fd++) {
		if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
			continue;
		// open() takes the lowest free number, and those below fd are taken by now.
		if (open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY) != fd)
			err(2, "/dev/null");
	}
}

void
by_lines()
{
	std::setvbuf(stdout, nullptr, _IOLBF, 0);
}

void
written()
{
	if (std::ferror(stdout))
		err(2, "write error");
}

void
close()
{
	written();
	if (std::fclose(stdout) != 0)
		err(2, "write error");
}

} // namespace output
