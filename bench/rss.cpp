// rss PROGRAM [ARG...]: run PROGRAM and print its peak resident set in KiB
// on standard error. ru_maxrss would also count the memory of the process
// before exec, so the program is stopped as it exits and its own high-water
// mark (VmHWM) is read instead. Any failure is said on standard error, on a
// line that starts "bench-rss: ", with status 2.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/personality.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

[[noreturn]] static void
die(const char *what, const char *why)
{
	std::fprintf(stderr, "bench-rss: %s: %s\n", what, why);
	std::exit(2);
}

static long
peak_kib(pid_t pid)
{
	char path[64], line[256];
	std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
	FILE *f = std::fopen(path, "r");
	if (!f)
		die(path, std::strerror(errno));
	long kib = -1;
	while (std::fgets(line, sizeof line, f))
		if (std::strncmp(line, "VmHWM:", 6) == 0)
			kib = std::atol(line + 6);
	std::fclose(f);
	if (kib < 0)
		die(path, "no VmHWM line");
	return kib;
}

int
main(int argc, char *argv[])
{
	if (argc < 2)
		die("usage", "bench-rss PROGRAM [ARG...]");
	pid_t pid = fork();
	if (pid < 0)
		die("fork", std::strerror(errno));
	if (pid == 0) {
		// Fixed addresses make the count repeatable: where the
		// mappings fall changes how many pages fault in together.
		personality(ADDR_NO_RANDOMIZE);
		ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
		execv(argv[1], argv + 1);
		std::fprintf(stderr, "bench-rss: %s: %s\n", argv[1],
		             std::strerror(errno));
		_exit(127);
	}
	int status;
	if (waitpid(pid, &status, 0) < 0)
		die("waitpid", std::strerror(errno));
	if (!WIFSTOPPED(status))
		die(argv[1], "did not start (not stopped at exec)");
	if (ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT) < 0)
		die("ptrace", std::strerror(errno));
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
	if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
		die(argv[1], "did not exit with status 0");
	if (kib < 0)
		die(argv[1], "exited before its peak could be read");
	std::fprintf(stderr, "%ld\n", kib);
	return 0;
}
