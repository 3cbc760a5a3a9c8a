#include "lists/list-reader.h"

#include "base/failure.h"

#include <cerrno>
#include <cstring>

namespace doubling_chain::lists
{

ListReader::Got
ListReader::next(std::string_view &text)
{
	line.clear();
	bool long_line = false;
	int c;
	while ((c = getc_unlocked(f)) != EOF && c != '\n') {
		if (line.size() < longest_line)
			line += char(c);
		else
			long_line = true;
	}
	if (c == EOF && std::ferror(f))
		base::fail(2, base::Kind::unreadable, 0, "%s",
		           std::strerror(errno));
	if (c == EOF && line.empty() && !long_line)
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
