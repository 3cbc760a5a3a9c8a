// The formats the graph is written in, beside the generator's own text:
// what each is called, and what it holds before its first edge.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace doubling_chain::formats
{

enum class Format {
	text,   // "vI vJ W", the generator's lines
	wel,    // "I J W", the vertices numbered from 1
	wel0,   // "I J W", numbered from 0
	bin,    // int32 I, int32 J, uint16 W, little-endian, 10 bytes an edge
	mtx,    // Matrix Market, symmetric: "J I W", the higher vertex first
	dimacs, // DIMACS's shortest paths: "a I J W" and "a J I W"
	metis,  // METIS: line v the neighbours of v and the edges' weights
};

// The format of that name, or nothing.
std::optional<Format> named(std::string_view name);

// "text, wel, wel0, bin, mtx, dimacs, metis", as messages list them.
const char *names();

// What the whole graph of second on n vertices starts with in the
// format: its comment and its counts, "" where it has none. Part 1 of a
// split starts with it, the other parts not.
std::string header(Format format, unsigned second, int n);

} // namespace doubling_chain::formats
