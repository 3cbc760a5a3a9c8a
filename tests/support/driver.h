// Runs the built programs as a user would and collects what they did. The
// tests take the rest of their harness with it: the shell's setting, the
// plain reference, and scratch files.
#pragma once

#include "environment.h"
#include "reference.h"
#include "scratch.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

struct Result {
	std::string out; // standard output as far as read, or the file's text
	std::string err; // standard error
	int status = -1; // as waitpid reports it
	bool timed_out = false;
	double seconds = 0; // from the start to the end of the run

	bool exited(int code) const;
	bool killed_by(int sig) const;
};

// How a test runs a program: its arguments, where its standard streams
// come from and go, and the limits it runs under.
struct Invocation {
	std::string program = DOUBLING_CHAIN;
	std::vector<std::string> args;
	// Standard input: this file, or /dev/null.
	std::string in_from = "/dev/null";
	// Where standard output goes: a pipe the test reads (empty), a
	// file path (a regular file is read back into out), or closed ("-").
	std::string out_to;
	// Close the reading end after this many bytes; 0 reads it all.
	size_t close_after = 0;
	// Standard output a pipe whose reading end is closed before the run.
	bool reader_gone = false;
	// Standard output a pipe that does not block: a write into it while
	// it is full fails, EAGAIN.
	bool out_nonblocking = false;
	// Standard output left unread for this many seconds from the start,
	// as by a reader held up: the pipe fills, and the writer waits.
	double read_after = 0;
	// Standard error a terminal (a pseudo-terminal the test reads), not
	// a pipe.
	bool err_on_terminal = false;
	// Held to the first this many of the CPUs it may use; 0 leaves them.
	int cpus = 0;
	bool ignore_sigpipe = false;
	// RLIMIT_FSIZE for the child, 0 for none.
	long long file_limit = 0;
	bool ignore_sigxfsz = false;
	// RLIMIT_STACK for the child in bytes, 0 to leave it.
	long long stack_limit = 0;
	// A guard against a hung child, not a speed check.
	int timeout_seconds = 60;
};

Result run(const Invocation &opt);

// The run ended with the exit status given, and wrote exactly out and err;
// what names the case in a failure.
void expect_run(const Result &r, int status, const std::string &out,
                const std::string &err, const std::string &what = "");
Result run_args(std::vector<std::string> args);

// Runs a bash script with -euo pipefail, so that a failure anywhere in it,
// a pipeline's first program included, fails the whole.
Result shell(const std::string &script, int timeout_seconds = 60);

// Runs the program and sets *want to the reference for n (cut after
// max_lines) under the seed it used, and *seed to that seed: the clock's
// second at some moment of the run, found as the one whose weights start
// the output.
Result run_seeded(const Invocation &opt, long long n, std::string *want,
                  long long max_lines = -1, unsigned *seed = nullptr);

// f(k) for each k from 0 to count - 1, shared among up to threads
// threads, for rows whose runs wait on the programs more than on a CPU.
// f must only draw from rand() where one thread alone does.
void in_threads(size_t count, size_t threads,
                const std::function<void(size_t)> &f);
