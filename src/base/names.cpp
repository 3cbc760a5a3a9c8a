/*
 * Keeps a name on one line by escaping its special bytes, and restores it. For a name without NUL,
 * unescaped() undoes escaped(), and needs_escape() tells whether escaping would change it.
 */
#include "base/names.h"

namespace doubling_chain::base
{

bool
needs_escape(std::string_view name)
{
	return name.find_first_of("\\\n\r") != std::string_view::npos;
}

std::string
escaped(std::string_view bytes)
{
	std::string s;
	for (char c : bytes) {
		switch (c) {
		case '\\':
			s += "\\\\";
			break;
		case '\n':
			s += "\\n";
			break;
		case '\r':
			s += "\\r";
			break;
		case '\0':
			s += "\\0";
			break;
		default:
			s += c;
		}
	}
	return s;
}

std::optional<std::string>
unescaped(std::string_view text)
{
	std::string s;
	for (size_t k = 0; k < text.size(); k++) {
		if (text[k] != '\\') {
			s += text[k];
			continue;
		}
		// Steps onto the character after the backslash; a text that ends in a lone backslash is
		// refused.
		if (++k == text.size())
			return std::nullopt;
		switch (text[k]) {
		case '\\':
			s += '\\';
			break;
		case 'n':
			s += '\n';
			break;
		case 'r':
			s += '\r';
			break;
		default:
			return std::nullopt;
		}
	}
	return s;
}

} // namespace doubling_chain::base
