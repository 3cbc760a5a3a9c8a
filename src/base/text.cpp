/*
 * Builds strings printf-style, each sized to its text, with vformatted() doing the work for the
 * others.
 */
#include "base/text.h"

#include <cstdio>

namespace doubling_chain::base
{

std::string
vformatted(const char *format, va_list ap)
{
	va_list again;
	// The measuring pass uses up ap, so the writing pass needs its own copy.
	va_copy(again, ap);
	int len = std::vsnprintf(nullptr, 0, format, ap);
	// A formatting error gives a negative length, taken as 0.
	std::string s(size_t(len > 0 ? len : 0), '\0');
	std::vsnprintf(s.data(), s.size() + 1, format, again);
	va_end(again);
	return s;
}

std::string
formatted(const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	std::string s = vformatted(format, ap);
	va_end(ap);
	return s;
}

std::string
vertices(long long n)
{
	return formatted("%lld %s", n, n == 1 ? "vertex" : "vertices");
}

} // namespace doubling_chain::base
