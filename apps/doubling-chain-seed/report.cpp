/*
 * Runs a check on one operand and turns what it throws into a message and a status. checked()
 * opens the operand and calls the check inside one try block, so a failure of either ends the same
 * way, through say(). The flag standard_input_read in Tool outlives the call, so a second "-" in
 * the same run is refused, not read as empty.
 */
#include "report.h"

#include "base/failure.h"
#include "base/names.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

namespace doubling_chain::seed_tool
{

void
say(StatusLine &status, const char *name, const char *format, ...)
{
	status.erase();
	std::fprintf(stderr, "%s: %s: ", program_invocation_short_name,
	             base::escaped(name).c_str());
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

namespace
{

checks::Input
opened(Tool &tool, const char *operand)
{
	if (std::strcmp(operand, "-") != 0)
		return checks::Input::file(operand);
	if (tool.standard_input_read)
		base::fail(2, base::Kind::unreadable, 0,
		           "read already, as an earlier \"-\"");
	tool.standard_input_read = true;
	return checks::Input::descriptor(0);
}

} // namespace

int
checked(Tool &tool, const char *operand, bool quiet,
        const std::function<void(checks::Input &)> &check)
{
	int status = 0;
	try {
		checks::Input in = opened(tool, operand);
		check(in);
	} catch (const base::Failure &f) {
		status = f.status;
		if (!quiet || status != 1)
			say(tool.status, input_name(operand), "%s",
			    f.message.c_str());
	} catch (const std::bad_alloc &) {
		status = 2;
		say(tool.status, input_name(operand), "%s",
		    std::strerror(ENOMEM));
	}
	// say() has erased the line already where it ran; this covers success and a status 1 kept
	// quiet.
	tool.status.erase();
	return status;
}

} // namespace doubling_chain::seed_tool
