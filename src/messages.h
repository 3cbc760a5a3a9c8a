// Names as the seed tool writes them, and its messages about an input or a
// list: every message one line, whatever the name holds.
#pragma once

#include <cstdio>
#include <string>

// Whether a name holds a backslash, a newline or a carriage return, which
// a line of it escapes, as the checksum tools do: the line is then led by
// a backslash.
bool needs_escape(const char *name);

// The name with each backslash, newline and carriage return written as
// \\, \n and \r.
std::string escaped(const char *name);
// The same for bytes that may hold a NUL, written \0.
std::string escaped(const char *bytes, size_t len);
void print_name(FILE *to, const char *name);

// "PROGRAM: NAME: message" on standard error, the name escaped, after the
// status line is erased.
__attribute__((format(printf, 2, 3))) void say(const char *name,
                                               const char *format, ...);

// What a check ends with when the input is not what the run wrote, or
// cannot be read: the message has been said, and this is its status, 1
// when the graph is not what its second wrote, 2 when it cannot be told
// or read.
struct Failure {
	int status;
};

// With true, a failure of status 1, a graph that differs from its second's,
// says nothing: the status alone tells it.
void hide_differences(bool hide);

// The message about the input, then Failure with the status.
[[noreturn]] __attribute__((format(printf, 2, 3))) void
fail(int status, const char *format, ...);
