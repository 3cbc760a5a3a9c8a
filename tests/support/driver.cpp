#include "driver.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

bool
Result::exited(int code) const
{
	return !timed_out && WIFEXITED(status) && WEXITSTATUS(status) == code;
}

bool
Result::killed_by(int sig) const
{
	return !timed_out && WIFSIGNALED(status) && WTERMSIG(status) == sig;
}

static void
fail(const char *what)
{
	throw std::runtime_error(std::string(what) + ": " + strerror(errno));
}

static void
child(const Invocation &opt, char *const argv[], int out_w, int err_w)
{
	// A group of its own, so that a command past its limit is killed
	// with everything it started.
	setpgid(0, 0);
	int in = open(opt.in_from.c_str(), O_RDONLY | O_CLOEXEC);
	if (in < 0)
		_exit(127);
	dup2(in, 0);
	if (opt.out_to.empty())
		dup2(out_w, 1);
	else if (opt.out_to == "-")
		close(1);
	else {
		int fd = open(opt.out_to.c_str(),
		              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
		if (fd < 0)
			_exit(127);
		dup2(fd, 1);
	}
	dup2(err_w, 2);
	if (opt.out_nonblocking)
		fcntl(1, F_SETFL, fcntl(1, F_GETFL) | O_NONBLOCK);
	signal(SIGPIPE, opt.ignore_sigpipe ? SIG_IGN : SIG_DFL);
	signal(SIGXFSZ, opt.ignore_sigxfsz ? SIG_IGN : SIG_DFL);
	if (opt.file_limit > 0) {
		struct rlimit rl = {rlim_t(opt.file_limit),
		                    rlim_t(opt.file_limit)};
		setrlimit(RLIMIT_FSIZE, &rl);
	}
	if (opt.stack_limit > 0) {
		struct rlimit rl = {rlim_t(opt.stack_limit),
		                    rlim_t(opt.stack_limit)};
		setrlimit(RLIMIT_STACK, &rl);
	}
	if (opt.cpus > 0) {
		cpu_set_t set, first;
		CPU_ZERO(&first);
		if (sched_getaffinity(0, sizeof set, &set) == 0) {
			int k = 0;
			for (int c = 0; c < CPU_SETSIZE && k < opt.cpus; c++)
				if (CPU_ISSET(c, &set)) {
					CPU_SET(c, &first);
					k++;
				}
			sched_setaffinity(0, sizeof first, &first);
		}
	}
	// Every other descriptor of ours is close-on-exec.
	execv(argv[0], argv);
	_exit(127);
}

// The child's standard output, a pipe, and its standard error, a pipe or
// a terminal. They close on exec, so that a child never holds another
// child's end open; dup2 clears the flag on the copies it makes.
static void
open_outputs(const Invocation &opt, int out[2], int err[2])
{
	if (pipe2(out, O_CLOEXEC) < 0)
		fail("pipe");
	if (opt.err_on_terminal) {
		// Close-on-exec from the start, as a test may start runs in
		// threads: a child of another must not hold the terminal open.
		err[0] = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
		if (err[0] < 0 || grantpt(err[0]) < 0 || unlockpt(err[0]) < 0)
			fail("posix_openpt");
		char name[64];
		if (ptsname_r(err[0], name, sizeof name) != 0)
			fail("ptsname");
		err[1] = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
		if (err[1] < 0)
			fail(name);
	} else if (pipe2(err, O_CLOEXEC) < 0) {
		fail("pipe");
	}
	// Before the fork, so that no write can reach the pipe first.
	if (opt.reader_gone) {
		close(out[0]);
		out[0] = -1;
	}
}

using Clock = std::chrono::steady_clock;

// Reads both outputs into r until they close, or the deadline passes and
// the child's group is killed.
static void
read_outputs(const Invocation &opt, pid_t pid, int out, int err,
             Clock::time_point started, Clock::time_point deadline, Result &r)
{
	struct pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
	auto read_from =
	    started + std::chrono::duration_cast<std::chrono::milliseconds>(
	                  std::chrono::duration<double>(opt.read_after));
	char buf[1 << 16];
	while (fds[0].fd >= 0 || fds[1].fd >= 0) {
		auto now = Clock::now();
		if (now > deadline) {
			kill(-pid, SIGKILL);
			r.timed_out = true;
			break;
		}
		// Until read_from, standard error alone is polled and read.
		nfds_t from = now < read_from ? 1 : 0;
		fds[0].revents = 0;
		if (poll(fds + from, 2 - from, from ? 10 : 1000) < 0 &&
		    errno != EINTR)
			fail("poll");
		for (int k = 0; k < 2; k++) {
			if (fds[k].fd < 0 ||
			    !(fds[k].revents & (POLLIN | POLLHUP)))
				continue;
			std::string &dst = k == 0 ? r.out : r.err;
			ssize_t got = read(fds[k].fd, buf, sizeof buf);
			if (got > 0)
				dst.append(buf, size_t(got));
			bool enough = k == 0 && opt.close_after &&
			              dst.size() >= opt.close_after;
			// A terminal whose other side has closed reads as an
			// error, EIO, not as an end.
			if (got <= 0 || enough) {
				if (enough)
					dst.resize(opt.close_after);
				close(fds[k].fd);
				fds[k].fd = -1;
			}
		}
	}
	for (auto &f : fds)
		if (f.fd >= 0)
			close(f.fd);
}

// A child that has closed its output may still hang: the same deadline
// holds for its end.
static void
reap(pid_t pid, Clock::time_point deadline, Result &r)
{
	while (waitpid(pid, &r.status, WNOHANG) == 0) {
		if (Clock::now() > deadline) {
			kill(-pid, SIGKILL);
			r.timed_out = true;
			waitpid(pid, &r.status, 0);
			break;
		}
		usleep(1000);
	}
}

Result
run(const Invocation &opt)
{
	// Built before the fork: the child of a process with threads may
	// only call what is safe in a signal handler until it execs.
	std::vector<char *> argv;
	argv.push_back(const_cast<char *>(opt.program.c_str()));
	for (auto &a : opt.args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);

	int out[2], err[2];
	open_outputs(opt, out, err);
	pid_t pid = fork();
	if (pid < 0)
		fail("fork");
	if (pid == 0)
		child(opt, argv.data(), out[1], err[1]);
	setpgid(pid, pid); // as the child does, whichever runs first
	close(out[1]);
	close(err[1]);

	Result r;
	auto started = Clock::now();
	auto deadline = started + std::chrono::seconds(opt.timeout_seconds);
	read_outputs(opt, pid, out[0], err[0], started, deadline, r);
	reap(pid, deadline, r);
	r.seconds =
	    std::chrono::duration<double>(Clock::now() - started).count();
	struct stat st;
	if (!opt.out_to.empty() && stat(opt.out_to.c_str(), &st) == 0 &&
	    S_ISREG(st.st_mode)) {
		r.out = read_file(opt.out_to);
	}
	return r;
}

void
expect_run(const Result &r, int status, const std::string &out,
           const std::string &err, const std::string &what)
{
	EXPECT_TRUE(r.exited(status))
	    << what << ": status " << r.status
	    << (r.timed_out ? ", timed out" : "") << ", " << r.err;
	EXPECT_EQ(first_difference(r.out, out), "") << what;
	EXPECT_EQ(r.err, err) << what;
}

Result
run_args(std::vector<std::string> args)
{
	Invocation opt;
	opt.args = std::move(args);
	return run(opt);
}

Result
run_seeded(const Invocation &opt, long long n, std::string *want,
           long long max_lines, unsigned *seed_used)
{
	time_t before = time(nullptr);
	Result r = run(opt);
	time_t after = time(nullptr);
	unsigned seed = unsigned(before);
	for (time_t t = before; t <= after; t++) {
		std::string start = expected(n, unsigned(t), 64);
		if (r.out.compare(0, start.size(), start) == 0) {
			seed = unsigned(t);
			break;
		}
	}
	*want = expected(n, seed, max_lines);
	if (seed_used)
		*seed_used = seed;
	return r;
}

void
in_threads(size_t count, size_t threads, const std::function<void(size_t)> &f)
{
	std::vector<std::future<void>> done;
	for (size_t t = 0; t < threads; t++)
		done.push_back(std::async(std::launch::async, [&, t] {
			for (size_t k = t; k < count; k += threads)
				f(k);
		}));
	for (std::future<void> &d : done)
		d.get();
}

Result
shell(const std::string &script, int timeout_seconds)
{
	Invocation opt;
	opt.program = "/bin/bash";
	opt.args = {"-c", "set -euo pipefail\n" + script};
	opt.timeout_seconds = timeout_seconds;
	return run(opt);
}
