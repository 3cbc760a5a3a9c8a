// rss PROGRAM [ARG...]: run PROGRAM and print its peak resident set in KiB
// on standard error. Linux counts the memory of the process before exec in
// ru_maxrss too, so it is measured from this small process, not from the
// large script that drives the benchmark.
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int
main(int argc, char *argv[])
{
	if (argc < 2)
		return 2;
	pid_t pid = fork();
	if (pid == 0) {
		execv(argv[1], argv + 1);
		_exit(127);
	}
	int status;
	struct rusage use;
	if (pid < 0 || wait4(pid, &status, 0, &use) < 0)
		return 2;
	std::fprintf(stderr, "%ld\n", use.ru_maxrss);
	return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
