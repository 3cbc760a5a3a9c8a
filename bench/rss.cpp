// rss PROGRAM [ARG...]: run PROGRAM and print its peak resident set in KiB
// on standard error. ru_maxrss would also count the memory of the process
// before exec, so the program is stopped as it exits and its own high-water
// mark (VmHWM) is read instead.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/personality.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

static long
peak_kib(pid_t pid)
{
	char path[64], line[256];
	std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
	FILE *f = std::fopen(path, "r");
	long kib = -1;
	while (f && std::fgets(line, sizeof line, f))
		if (std::strncmp(line, "VmHWM:", 6) == 0)
			kib = std::atol(line + 6);
	if (f)
		std::fclose(f);
	return kib;
}

int
main(int argc, char *argv[])
{
	if (argc < 2)
		return 2;
	pid_t pid = fork();
	if (pid == 0) {
		// Fixed addresses make the count repeatable: where the
		// mappings fall changes how many pages fault in together.
		personality(ADDR_NO_RANDOMIZE);
		ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
		execv(argv[1], argv + 1);
		_exit(127);
	}
	int status;
	if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFSTOPPED(status))
		return 2; // not stopped at exec
	ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
	ptrace(PTRACE_CONT, pid, nullptr, nullptr);
	long kib = -1;
	while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
		int sig = 0;
		if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
			kib = peak_kib(pid);
		else
			sig = WSTOPSIG(status); // pass the signal on
		ptrace(PTRACE_CONT, pid, nullptr, (void *)(long)sig);
	}
	std::fprintf(stderr, "%ld\n", kib);
	return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
