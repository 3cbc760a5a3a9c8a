// What the seed tool's tests share: graphs in files with the times a copy
// of them might have, the tool run on them, and small changes to lines.
#pragma once

#include "driver.h"

#include <ctime>
#include <string>
#include <vector>

// Whether the build runs under a sanitizer, whose runtime cannot start in
// a small address space.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

// The shell command under a limit of address space, where the build can
// run under one.
inline std::string
limited(long long kilobytes, const std::string &command)
{
	return (sanitized ? ""
	                  : "ulimit -v " + std::to_string(kilobytes) + "\n") +
	       command;
}

// The second of most fixtures, 2026-12-18 12:00:00 UTC, and the file time
// of a copy written 3 s after its run began.
constexpr unsigned fixture_second = 1797595200u;
constexpr time_t fixture_time = 1797595203;

// The text in dir/name, with the given file time; returns the path.
std::string graph_file(const Scratch &dir, const std::string &text,
                       time_t mtime, const std::string &name = "g.txt");

// doubling-chain-seed with these arguments and standard input, to be run.
Invocation seed_invocation(std::vector<std::string> args,
                           const std::string &in = "/dev/null",
                           int timeout_seconds = 60);

// doubling-chain-seed run so.
Result seed(std::vector<std::string> args, const std::string &in = "/dev/null",
            int timeout_seconds = 60);

// A bash command run in dir, with the programs first on PATH, as a user
// types it; its status is the command's.
Result shell_in(const Scratch &dir, const std::string &command,
                int timeout_seconds = 60);

// The answer on standard output and nothing else, for the file named and
// for the same file as standard input, each within the time limit.
void expect_found(const std::string &path, const std::string &answer,
                  int timeout_seconds = 60);

// The edge line with another weight, still from 1 to 999.
std::string other_weight(const std::string &line);

// The graph with line k (from 1) given another weight, or lost.
std::string line_changed(const std::string &text, size_t k, bool lost = false);

// The weight of an edge line set to w, which may be out of range.
void set_weight(std::string &line, const std::string &w);

// A line as a message shows it: in quotes, cut to 28 bytes, the longest an
// edge line has, with a backslash, a carriage return, a newline and a NUL
// escaped.
std::string shown(const std::string &line);

const std::string of = " the graph of second ";
// What a message of a graph cut short where a part may end adds.
const std::string part_hint = ", where a part of it may end: a part is "
                              "checked with -c and a line \"SECOND N K/P "
                              "FILE\"";

// What -c says of text listed as the graph of second on n vertices, worked
// out from the plain reference: nothing when it is that graph; else where
// it stops being it, unless it is the whole graph on another count, which
// its last line names. It draws from rand(): one thread alone may call it.
std::string listed_says(const std::string &text, unsigned second, long long n);

// What a terminal received on standard error, cut at its carriage returns:
// the status lines of one task, "doubling-chain-seed: " and its verb
// ("searched", "checked" or "made"), as wide as they were written; the
// erases of that task's lines, their widths; and what follows the last
// erase. Another task's lines and their erases are not the task's.
struct Shown {
	std::vector<std::string> lines;
	std::vector<size_t> erases;
	std::string after;
};
Shown shown(const std::string &err, const std::string &verb);

// The line without the spaces that pad it.
std::string trimmed(const std::string &line);
