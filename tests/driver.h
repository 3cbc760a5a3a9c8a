// Runs the built doubling-chain as a user would and collects what it did.
#pragma once

#include <ctime>
#include <string>
#include <vector>

struct Result {
	std::string out; // standard output as far as read, or the file's text
	std::string err; // standard error
	int status = -1; // as waitpid reports it
	bool timed_out = false;

	bool exited(int code) const;
	bool killed_by(int sig) const;
};

struct Options {
	std::string program = DOUBLING_CHAIN;
	std::vector<std::string> args;
	// Where standard output goes: a pipe the test reads (empty), a
	// file path (a regular file is read back into out), or closed ("-").
	std::string out_to;
	// Close the reading end after this many bytes; 0 reads it all.
	size_t keep = 0;
	bool ignore_sigpipe = false;
	// RLIMIT_FSIZE for the child, 0 for none.
	long long file_limit = 0;
	bool ignore_sigxfsz = false;
	// A guard against a hung child, not a speed check.
	int timeout_seconds = 60;
};

Result run(const Options &opt);
Result run_args(std::vector<std::string> args);

// The edge list for n, weighted from rand() after srand(seed), cut after
// max_lines lines: the plain reference the program must match byte for byte.
std::string expected(long long n, unsigned seed, long long max_lines = -1);

// Runs the program and sets *want to the reference for n (cut after
// max_lines) under the seed it used: the clock's second at some moment of
// the run, found as the one whose weights start the output.
Result run_seeded(const Options &opt, long long n, std::string *want,
                  long long max_lines = -1);

std::vector<std::string> lines(const std::string &text);

// Shell commands that set up a user's environment for a documented
// command: the program first on PATH, and a time zone far from UTC, so that
// a recipe that is right only in UTC fails.
std::string user_env();

// Whether the shell finds the command.
bool installed(const std::string &command);

// The whole file, or "" if it cannot be read.
std::string read_file(const std::string &path);

// A new empty directory under /tmp, or "" if none could be made.
std::string scratch_dir();
