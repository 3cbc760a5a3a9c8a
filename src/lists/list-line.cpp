/*
 * Turns list entries into text and back, so that a written line parses to the same name. Both
 * directions share one test for a leading part field, which keeps writer and parser agreed on
 * which names are ambiguous. Parsing splits off fields at single spaces and unescapes only the
 * name, last.
 */
#include "lists/list-line.h"

#include "base/names.h"

namespace doubling_chain::lists
{
namespace
{

// The field at the start of s, up to the first space, and what follows
// that space; nothing if s has no space.
struct Split {
	std::string_view field, rest;
};

std::optional<Split>
split(std::string_view s)
{
	size_t space = s.find(' ');
	if (space == std::string_view::npos)
		return std::nullopt;
	return Split{s.substr(0, space), s.substr(space + 1)};
}

// Digits, one slash and digits: a part field, whatever its numbers.
bool
part_syntax(std::string_view field)
{
	size_t slash = field.find('/');
	auto digits = [](std::string_view s) {
		return !s.empty() && s.find_first_not_of("0123456789") ==
		                         std::string_view::npos;
	};
	return slash != std::string_view::npos &&
	       digits(field.substr(0, slash)) &&
	       digits(field.substr(slash + 1));
}

} // namespace

bool
starts_as_part(std::string_view name)
{
	auto s = split(name);
	// The space is required: "2/4 g" starts as a part, but "2/4" alone is a plain file name.
	return s && part_syntax(s->field);
}

std::string
list_line(const ListLine &l)
{
	std::string s = base::needs_escape(l.name) ? "\\" : "";
	s += std::to_string(l.second) + " " + std::to_string(l.part.n) + " ";
	if (!l.whole)
		s += std::to_string(l.part.k) + "/" + std::to_string(l.part.p) +
		     " ";
	else if (starts_as_part(l.name))
		s += "./";
	return s + base::escaped(l.name);
}

std::optional<ListLine>
parse_list_line(std::string_view line)
{
	if (line.find('\0') != std::string_view::npos)
		return std::nullopt;
	bool escaped_line = !line.empty() && line[0] == '\\';
	if (escaped_line)
		line.remove_prefix(1);
	auto first = split(line);
	auto second = first ? split(first->rest) : std::nullopt;
	if (!second)
		return std::nullopt;
	auto seed = whole_number(first->field, UINT32_MAX);
	auto n = whole_number(second->field, INT_MAX);
	if (!seed || !n)
		return std::nullopt;
	ListLine l{uint32_t(*seed), chain::part_of(int(*n), 1, 1), true, {}};
	std::string_view name = second->rest;
	if (starts_as_part(name)) {
		auto part = split(name);
		auto k = part_field(part->field);
		// Syntax alone has made this a part field, so "0/3 g" or "5/4 g" rejects the line rather
		// than becoming a file name.
		if (!k)
			return std::nullopt;
		l.part = chain::part_of(int(*n), k->k, k->p);
		l.whole = false;
		name = part->rest;
	}
	if (name.empty())
		return std::nullopt;
	if (!escaped_line) {
		l.name = std::string(name);
		return l;
	}
	auto plain = base::unescaped(name);
	if (!plain)
		return std::nullopt;
	l.name = *plain;
	return l;
}

} // namespace doubling_chain::lists
