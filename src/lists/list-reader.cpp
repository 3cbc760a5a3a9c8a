#include "lists/list-reader.h"

#include "base/failure.h"

#include <cerrno>
#include <cstring>

namespace doubling_chain::lists
{

namespace
{

[[noreturn]] void
unreadable()
{
	base::fail(2, base::Kind::unreadable, 0, "%s", std::strerror(errno));
}

} // namespace

ListReader::Got
ListReader::next(std::string_view &text)
{
	int c = 0;
	// The rest of a line too long, read past only once another line is
	// asked for: a list found to be none is read no further.
	while (long_line && (c = getc_unlocked(f)) != EOF && c != '\n')
		;
	if (long_line && c == EOF && std::ferror(f))
		unreadable();
	long_line = false;
	line.clear();
	while ((c = getc_unlocked(f)) != EOF && c != '\n') {
		if (line.size() == longest_line) {
			long_line = true;
			break;
		}
		line += char(c);
	}
	if (c == EOF && std::ferror(f))
		unreadable();
	if (c == EOF && line.empty())
		return Got::end;
	at++;
	text = line;
	if (long_line)
		return Got::too_long;
	if (!text.empty() && text.back() == '\r')
		text.remove_suffix(1);
	return Got::line;
}

} // namespace doubling_chain::lists
