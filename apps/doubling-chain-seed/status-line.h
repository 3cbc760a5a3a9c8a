// The one line on a terminal that says how far a long task has come, for
// the search, the check and the making of a graph: nothing at all for a
// task that ends within a second, then a line twice a second, rewritten
// in place and erased before any message and at the task's end. The
// library says when; this draws it.
#pragma once

#include "base/progress.h"

#include <string>

namespace doubling_chain::seed_tool
{

class StatusLine
{
      public:
	// On where standard error is a terminal.
	StatusLine();

	bool on() const
	{
		return terminal;
	}

	// What each task reports, drawn here; empty where the line is off.
	base::Report searching();
	base::Report checking();
	base::Report making();

	// Shows "PROGRAM: text" over the line before.
	__attribute__((format(printf, 2, 3))) void show(const char *format,
	                                                ...);

	// Erases the line shown, if any, to its own width.
	void erase();

      private:
	bool terminal;
	int width = 0; // of the widest line shown since the last erase
};

// "1.7 TB": a count of bytes as people read sizes, in powers of 1000.
std::string size_text(double bytes);

} // namespace doubling_chain::seed_tool
