/*
 * Formats printf-style messages in two passes, measuring then writing, so no length limit cuts
 * them; fail() throws the result as a Failure.
 */
#include "failure.h"

#include <cstdarg>
#include <cstdio>

static std::string
vtext(const char *format, va_list ap)
{
	// The measuring pass uses up ap, so the writing pass needs its own copy.
	va_list again;
	va_copy(again, ap);
	int len = std::vsnprintf(nullptr, 0, format, ap);
	std::string s(size_t(len > 0 ? len : 0), '\0');
	// The extra byte is the string's own terminator, where vsnprintf puts its null.
	std::vsnprintf(s.data(), s.size() + 1, format, again);
	va_end(again);
	return s;
}

std::string
text(const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	std::string s = vtext(format, ap);
	va_end(ap);
	return s;
}

void
fail(int status, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	std::string message = vtext(format, ap);
	va_end(ap);
	throw Failure{status, message};
}
