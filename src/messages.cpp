#include "messages.h"

#include "input.h"
#include "status-line.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

bool
needs_escape(const char *name)
{
	return std::strpbrk(name, "\\\n\r") != nullptr;
}

std::string
escaped(const char *bytes, size_t len)
{
	std::string s;
	for (size_t k = 0; k < len; k++) {
		char c = bytes[k];
		s += c == '\\'   ? "\\\\"
		     : c == '\n' ? "\\n"
		     : c == '\r' ? "\\r"
		     : c == '\0' ? "\\0"
		                 : std::string(1, c);
	}
	return s;
}

std::string
escaped(const char *name)
{
	return escaped(name, std::strlen(name));
}

void
print_name(FILE *to, const char *name)
{
	std::fputs(escaped(name).c_str(), to);
}

static void
vsay(const char *name, const char *format, va_list ap)
{
	status_line::end();
	std::fprintf(stderr, "%s: ", program_invocation_short_name);
	print_name(stderr, name);
	std::fputs(": ", stderr);
	std::vfprintf(stderr, format, ap);
	std::fputc('\n', stderr);
}

void
say(const char *name, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	vsay(name, format, ap);
	va_end(ap);
}

static bool hidden = false;

void
hide_differences(bool hide)
{
	hidden = hide;
}

void
fail(int status, const char *format, ...)
{
	if (hidden && status == 1) {
		status_line::end();
		throw Failure{status};
	}
	va_list ap;
	va_start(ap, format);
	vsay(input::name(), format, ap);
	va_end(ap);
	throw Failure{status};
}
