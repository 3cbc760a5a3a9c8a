// The numbers of the command line and of the lists, and the parts of a
// graph: which sources part k of p holds. Pure.
#pragma once

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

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

// Part k of p of the graph on n vertices: the sources first to last - 1.
// The whole graph is part 1 of 1.
struct Part {
	int n, k, p, first, last;
};

// Part k holds the sources from floor((k - 1) n / p) + 1 to floor(k n / p),
// so that the parts 1 to p, one after the other, are the whole graph; k is
// from 1 to p. Vertex n is no source, as it has no edge forward.
inline Part
part_of(int n, int k, int p)
{
	uint64_t first = uint64_t(k - 1) * uint64_t(n) / uint64_t(p) + 1,
	         last = uint64_t(k) * uint64_t(n) / uint64_t(p) + 1;
	uint64_t top = uint64_t(std::max(n, 0));
	return {n, k, p, int(std::min(first, top)), int(std::min(last, top))};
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
