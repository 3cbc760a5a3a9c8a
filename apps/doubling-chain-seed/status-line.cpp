/*
 * Draws a task's progress on standard error and words byte counts for it. The three report makers
 * return a function for the library to call, empty off a terminal; it passes its figures to show,
 * which remembers the widest line drawn so that erase can blank it all.
 */
#include "status-line.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <unistd.h>

namespace doubling_chain::seed_tool
{

StatusLine::StatusLine() : terminal(isatty(2))
{
}

base::Report
StatusLine::searching()
{
	if (!terminal)
		return {};
	// The report holds this object's address, so the object must outlive it.
	return [this](long long done, long long total) {
		show("searched %.0f%% of the 2^32 seeds",
		     100.0 * double(done) / double(total));
	};
}

base::Report
StatusLine::checking()
{
	if (!terminal)
		return {};
	return [this](long long done, long long total) {
		// The total is -1 where the size is not known, and 0 would be a division by zero.
		if (total > 0)
			show("checked %.0f%% of %s",
			     100.0 * double(done) / double(total),
			     size_text(double(total)).c_str());
		else
			show("checked %s", size_text(double(done)).c_str());
	};
}

base::Report
StatusLine::making()
{
	if (!terminal)
		return {};
	return [this](long long done, long long total) {
		show("made %.0f%% of %lld lines",
		     100.0 * double(done) / double(total), total);
	};
}

void
StatusLine::show(const char *format, ...)
{
	char text[128];
	int len = std::snprintf(text, sizeof text,
	                        "%s: ", program_invocation_short_name);
	va_list ap;
	va_start(ap, format);
	len +=
	    std::vsnprintf(text + len, sizeof text - size_t(len), format, ap);
	va_end(ap);
	// vsnprintf returns the uncut length, but text holds 127 characters at most.
	len = std::min(len, int(sizeof text) - 1);
	// Padded to the widest line yet, which a shorter one would leave a
	// piece of: 999.9 MB, then 1.0 GB.
	width = std::max(width, len);
	std::fprintf(stderr, "\r%-*s", width, text);
}

void
StatusLine::erase()
{
	if (width > 0)
		std::fprintf(stderr, "\r%*s\r", width, "");
	width = 0;
}

// 999949 gives "999.9 kB"; 999950 becomes 999.95, moves one unit on and reads "1.0 MB".
std::string
size_text(double bytes)
{
	static const char *const units[] = {"B", "kB", "MB", "GB", "TB", "PB"};
	int u = 0;
	// A unit is left where one decimal would round its figure to 1000.
	while (u < 5 && bytes >= (u == 0 ? 1000 : 999.95)) {
		bytes /= 1000;
		u++;
	}
	char text[32];
	std::snprintf(text, sizeof text, u == 0 ? "%.0f %s" : "%.1f %s", bytes,
	              units[u]);
	return text;
}

} // namespace doubling_chain::seed_tool
