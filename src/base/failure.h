// How a task ends when the graph is not what a run wrote, or cannot be
// read: it throws a Failure that carries its status, its kind, the line it
// names and its message, and the caller that knows the input's name says
// it.
#pragma once

#include <string>

namespace doubling_chain::base
{

// What a check found: the whole graph, or where and how it stops being
// it.
enum class Kind {
	whole,
	differs,          // a line is not the graph's
	cut_short,        // the input ends before the graph does
	goes_on,          // the input goes on after the graph's end
	other_count,      // the whole graph, on another count
	not_an_edge_list, // not this edge list at all
	unreadable,       // it cannot be read, or its second told
};

// The status is 1 when the graph is not what its second wrote, 2 when it
// cannot be read or its second told; line is the line the message names,
// 0 where it names none.
struct Failure {
	int status;
	Kind kind;
	long long line;
	std::string message;
};

// Throws the Failure with that status, kind, line and message.
[[noreturn]] __attribute__((format(printf, 4, 5))) void
fail(int status, Kind kind, long long line, const char *format, ...);

} // namespace doubling_chain::base
