// The rows of a table, each a test of its own, named for what it holds:
// gtest's names are made of letters, digits and underscores.
#pragma once

#include <gtest/gtest.h>
#include <string>

inline bool
is_letter_or_digit(char c)
{
	return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
	       (c >= '0' && c <= '9');
}

// Words as a name: letters and digits as they are, each run of anything
// else one underscore, none at either end; "empty" for none.
inline std::string
case_name(const std::string &words)
{
	std::string name;
	for (char c : words)
		if (is_letter_or_digit(c))
			name += c;
		else if (!name.empty() && name.back() != '_')
			name += '_';
	while (!name.empty() && name.back() == '_')
		name.pop_back();
	return name.empty() ? "empty" : name;
}

// A text as a name, byte by byte, so that texts that differ only where
// they are not letters or digits differ too: a lone space between two of
// them an underscore, every other byte its word ("v1 v2 5\r\n" is
// "v1_v2_5_CR_LF", "-5" is "dash_5"); "empty" for none.
inline std::string
spelled(const std::string &text)
{
	auto word = [](char c) -> std::string {
		switch (c) {
		case ' ':
			return "space";
		case '\n':
			return "LF";
		case '\r':
			return "CR";
		case '\t':
			return "tab";
		case '\0':
			return "NUL";
		case '-':
			return "dash";
		case '+':
			return "plus";
		case '/':
			return "slash";
		case '\\':
			return "backslash";
		case '.':
			return "dot";
		case ',':
			return "comma";
		case '#':
			return "hash";
		case '=':
			return "equals";
		case '<':
			return "lt";
		case '>':
			return "gt";
		case '\'':
			return "quote";
		case '"':
			return "dquote";
		case '$':
			return "dollar";
		case '&':
			return "amp";
		case '_':
			return "underscore";
		case '%':
			return "percent";
		}
		const char *hex = "0123456789abcdef";
		return std::string("x") + hex[(unsigned char)c >> 4] +
		       hex[c & 15];
	};
	std::string name;
	for (size_t k = 0; k < text.size(); k++) {
		char c = text[k];
		if (is_letter_or_digit(c)) {
			name += c;
			continue;
		}
		if (c == ' ' && k > 0 && k + 1 < text.size() &&
		    is_letter_or_digit(text[k - 1]) &&
		    is_letter_or_digit(text[k + 1])) {
			name += '_';
			continue;
		}
		if (!name.empty())
			name += '_';
		name += word(c);
		if (k + 1 < text.size() && is_letter_or_digit(text[k + 1]))
			name += '_';
	}
	return name.empty() ? "empty" : name;
}

// Names each row of a table by the words of its what.
struct ByWhat {
	template <class Row>
	std::string operator()(const testing::TestParamInfo<Row> &info) const
	{
		return case_name(info.param.what);
	}
};
