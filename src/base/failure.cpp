/*
 * Formats a message printf-style and throws it inside a Failure, so fail() never returns to its
 * caller.
 */
#include "base/failure.h"

#include "base/text.h"

namespace doubling_chain::base
{

void
fail(int status, Kind kind, long long line, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	std::string message = vformatted(format, ap);
	va_end(ap);
	throw Failure{status, kind, line, message};
}

} // namespace doubling_chain::base
