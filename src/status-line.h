// One line on a terminal that says how far a long task has come, for the
// search and the check alike: nothing at all for a task that ends within
// a second, then a line twice a second, rewritten in place and erased
// before any message and at the end.
#pragma once

#include <chrono>
#include <string>

namespace status_line
{

using clock = std::chrono::steady_clock;

// Starts a task: when standard error is a terminal, its first line is due
// a second from now.
void begin();

// Whether lines are shown at all: standard error is a terminal.
bool on();

// When the next line is due; only meaningful when on().
clock::time_point due();

// Shows "PROGRAM: text" over the line before, if one is due.
__attribute__((format(printf, 1, 2))) void show(const char *format, ...);

// Ends the task: erases the line shown, if any, to its own width, and
// shows no more until the next begin().
void end();

// "1.7 TB": a count of bytes as people read sizes, in powers of 1000.
std::string size_text(double bytes);

} // namespace status_line
