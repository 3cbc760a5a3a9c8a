// How a check ends when the input is not what a run wrote, or cannot be
// read: it throws a Failure that carries its status and its message, and
// the one place that knows the input's name and the options says it.
#pragma once

#include <string>

// The status is 1 when the graph is not what its second wrote, 2 when it
// cannot be read or its second told.
struct Failure {
	int status;
	std::string message;
};

// What printf would make of the format and its arguments.
__attribute__((format(printf, 1, 2))) std::string text(const char *format, ...);

// Throws the Failure with that status and message.
[[noreturn]] __attribute__((format(printf, 2, 3))) void
fail(int status, const char *format, ...);
