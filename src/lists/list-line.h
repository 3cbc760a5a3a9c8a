// A line of a list, "SECOND N FILE" or "SECOND N K/P FILE", led by a
// backslash when FILE is escaped, read apart from the check of its file.
// Pure.
#pragma once

#include "chain/parts.h"
#include "lists/fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace doubling_chain::lists
{

struct ListLine {
	uint32_t second;
	chain::Part part; // part 1 of 1 for a whole graph
	bool whole;
	std::string name;
};

// The line, without its line feed, or nothing if it is not such a line: a
// third field of digits, one slash and digits, and a space after it, is a
// part; the name is the rest of the line, not empty, with no NUL.
std::optional<ListLine> parse_list_line(std::string_view line);

// The list line of l, as -H and --split write them: led by a backslash
// where the name is escaped, and with "./" before a whole graph's name
// that starts as a part field does, so that it is read back as that name.
std::string list_line(const ListLine &l);

// Whether a name starts as a part field does in a list line, so that a
// listing of it must write "./" before it for a list to read it back as
// that name.
bool starts_as_part(std::string_view name);

} // namespace doubling_chain::lists
