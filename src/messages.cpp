/*
 * Messages go out through say(), which erases the status line first, and judged() turns a Failure
 * thrown by the open or the check into a message and a status.
 */
#include "messages.h"

#include "failure.h"
#include "input.h"
#include "names.h"
#include "status-line.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

void
say(const char *name, const char *format, ...)
{
	status_line::end();
	std::fprintf(stderr, "%s: %s: ", program_invocation_short_name,
	             escaped(name).c_str());
	va_list ap;
	va_start(ap, format);
	std::vfprintf(stderr, format, ap);
	va_end(ap);
	std::fputc('\n', stderr);
}

const char *
input_name(const char *operand)
{
	return std::strcmp(operand, "-") == 0 ? "standard input" : operand;
}

int
judged(const char *operand, bool quiet, const std::function<void()> &check)
{
	int status = 0;
	try {
		input::open(operand);
		check();
	} catch (const Failure &f) {
		status = f.status;
		// Without say() to erase the status line, it has to be ended here.
		if (quiet && status == 1)
			status_line::end();
		else
			say(input_name(operand), "%s", f.message.c_str());
	}
	input::close();
	return status;
}
