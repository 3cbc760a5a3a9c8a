// The seed tool's messages on standard error, each one line whatever the
// names in it hold, and the one place where a check's failure is said.
#pragma once

#include <functional>

// "PROGRAM: NAME: message", the name escaped, after the status line is
// erased.
__attribute__((format(printf, 2, 3))) void say(const char *name,
                                               const char *format, ...);

// As messages name an operand: "standard input" for "-".
const char *input_name(const char *operand);

// Opens the operand as the input, runs check on it and closes it; returns
// 0, or the status of the Failure that opening or check threw, after its
// message. With quiet, a graph that differs from its second's, status 1,
// says nothing: the status alone tells it.
int judged(const char *operand, bool quiet, const std::function<void()> &check);
