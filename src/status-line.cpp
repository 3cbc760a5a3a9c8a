#include "status-line.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <unistd.h>

namespace status_line
{

static bool terminal = false;
static int width = 0; // of the widest line shown since begin(); 0: none
static clock::time_point next;

void
begin()
{
	end();
	terminal = isatty(2);
	next = clock::now() + std::chrono::seconds(1);
}

bool
on()
{
	return terminal;
}

clock::time_point
due()
{
	return next;
}

void
show(const char *format, ...)
{
	if (!terminal)
		return;
	clock::time_point now = clock::now();
	if (now < next)
		return;
	next = now + std::chrono::milliseconds(500);
	char text[128];
	int len = std::snprintf(text, sizeof text,
	                        "%s: ", program_invocation_short_name);
	va_list ap;
	va_start(ap, format);
	len +=
	    std::vsnprintf(text + len, sizeof text - size_t(len), format, ap);
	va_end(ap);
	len = std::min(len, int(sizeof text) - 1);
	// Padded to the widest line yet, which a shorter one would leave a
	// piece of: 999.9 MB, then 1.0 GB.
	width = std::max(width, len);
	std::fprintf(stderr, "\r%-*s", width, text);
}

void
end()
{
	if (width > 0)
		std::fprintf(stderr, "\r%*s\r", width, "");
	width = 0;
	terminal = false;
}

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

} // namespace status_line
