// The seed tool's messages on standard error, each one line whatever the
// names in it hold, and the one place where a check's failure is said.
#pragma once

#include "checks/input.h"
#include "tool.h"

#include <functional>

namespace doubling_chain::seed_tool
{

// "PROGRAM: NAME: message", the name escaped, after the status line is
// erased.
__attribute__((format(printf, 3, 4))) void
say(StatusLine &status, const char *name, const char *format, ...);

// As messages name an operand: "standard input" for "-".
const char *input_name(const char *operand);

// Opens the operand as the input, "-" standard input, runs check on it,
// closes it and erases the status line; returns 0, or the status of the
// Failure that opening or check threw, after its message: running out of
// memory is one, status 2. With quiet, a graph that differs from its
// second's, status 1, says nothing: the status alone tells it.
int checked(Tool &tool, const char *operand, bool quiet,
            const std::function<void(checks::Input &)> &check);

} // namespace doubling_chain::seed_tool
