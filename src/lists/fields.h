// The fields of the command line and of the lists: whole numbers, and
// part fields "K/P". Pure.
#pragma once

#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

namespace doubling_chain::lists
{

// The digits of s as a number up to most, or nothing: from_chars takes no
// sign, space or prefix, and says when the digits pass 2^64.
inline std::optional<uint64_t>
whole_number(std::string_view s, uint64_t most)
{
	uint64_t v = 0;
	auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
	if (ec != std::errc() || p != s.data() + s.size() || v > most)
		return std::nullopt;
	return v;
}

// The numbers K and P of a part field "K/P": digits, one slash, digits,
// with K from 1 to P and P up to INT_MAX; nothing if s is not one.
struct PartField {
	int k, p;
};

inline std::optional<PartField>
part_field(std::string_view s)
{
	size_t slash = s.find('/');
	if (slash == std::string_view::npos)
		return std::nullopt;
	auto k = whole_number(s.substr(0, slash), INT_MAX),
	     p = whole_number(s.substr(slash + 1), INT_MAX);
	if (!k || !p || *k < 1 || *k > *p)
		return std::nullopt;
	return PartField{int(*k), int(*p)};
}

} // namespace doubling_chain::lists
