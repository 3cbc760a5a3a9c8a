// Runs the built programs as a user would and collects what they did.
#pragma once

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

struct Options {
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

Result run(const Options &opt);

// The run ended with the exit status given, and wrote exactly out and err;
// what names the case in a failure.
void expect_run(const Result &r, int status, const std::string &out,
                const std::string &err, const std::string &what = "");
Result run_args(std::vector<std::string> args);

// Runs a bash script with -euo pipefail, so that a failure anywhere in it,
// a pipeline's first program included, fails the whole.
Result shell(const std::string &script, int timeout_seconds = 60);

// The word in single quotes, safe in a shell command whatever it holds.
std::string quote(const std::string &word);

// Shell assignments that preload the libraries, in order, before a
// command: by name and library path, as LD_PRELOAD splits a path at
// spaces.
std::string preloaded(const std::vector<std::string> &libraries);

// The folder of the built programs.
std::string bin_dir();

// Shell commands that set up a user's environment for a documented
// command: the programs first on PATH, and a time zone far from UTC, so
// that a recipe that is right only in UTC fails.
std::string user_env();

// Whether the shell finds the command.
bool installed(const std::string &command);
// Why a test that needs the command is skipped, naming its Debian package.
std::string not_installed(const std::string &command);

// The shell command that renders a manual page as a reader sees it, in 80
// columns; with warnings, groff's warnings go to standard error.
std::string man_command(const std::string &page, bool warnings = false);

// The whole file, or "" if it cannot be read.
std::string read_file(const std::string &path);
void write_file(const std::string &path, const std::string &text);

// A new empty directory under $TMPDIR (or /tmp), removed with everything
// in it when the test ends, however it ends.
struct Scratch {
	std::string path;
	Scratch();
	~Scratch();
	Scratch(const Scratch &) = delete;
	Scratch &operator=(const Scratch &) = delete;
	std::string operator/(const std::string &name) const;
};

// The edge list for n, weighted from rand() after srand(seed), cut after
// max_lines lines: the plain reference the program must match byte for byte.
std::string expected(long long n, unsigned seed, long long max_lines = -1);

// Runs the program and sets *want to the reference for n (cut after
// max_lines) under the seed it used, and *seed to that seed: the clock's
// second at some moment of the run, found as the one whose weights start
// the output.
Result run_seeded(const Options &opt, long long n, std::string *want,
                  long long max_lines = -1, unsigned *seed = nullptr);

std::vector<std::string> lines(const std::string &text);
// The lines again, each ended by a line feed.
std::string joined(const std::vector<std::string> &lines);

// f(k) for each k from 0 to count - 1, shared among up to threads
// threads, for rows whose runs wait on the programs more than on a CPU.
// f must only draw from rand() where one thread alone does.
void in_threads(size_t count, size_t threads,
                const std::function<void(size_t)> &f);

// "" when the texts are equal, else the first line where they differ, as
// a short message: a failure must not print megabytes.
std::string first_difference(const std::string &got, const std::string &want);
