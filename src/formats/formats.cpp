/*
 * Looks formats up by name and builds the text that goes before a graph's first edge. The lookup
 * walks a table, while the list for messages is a separate literal, so a new format must be
 * entered in both.
 */
#include "formats/formats.h"

#include "base/text.h"
#include "chain/counts.h"

namespace doubling_chain::formats
{
namespace
{

const struct {
	const char *name;
	Format format;
} all[] = {
    {"text", Format::text},   {"wel", Format::wel}, {"wel0", Format::wel0},
    {"bin", Format::bin},     {"mtx", Format::mtx}, {"dimacs", Format::dimacs},
    {"metis", Format::metis},
};

} // namespace

std::optional<Format>
named(std::string_view name)
{
	for (const auto &f : all)
		if (name == f.name)
			return f.format;
	return std::nullopt;
}

const char *
names()
{
	return "text, wel, wel0, bin, mtx, dimacs, metis";
}

std::string
header(Format format, unsigned second, int n)
{
	const long long m = chain::lines_of(n);
	const std::string what =
	    base::formatted("the doubling chain of second %u on %s, made by "
	                    "doubling-chain-seed",
	                    second, base::vertices(n).c_str());
	switch (format) {
	case Format::mtx:
		return base::formatted(
		    "%%%%MatrixMarket matrix coordinate integer symmetric\n"
		    "%% %s\n%d %d %lld\n",
		    what.c_str(), n, n, m);
	case Format::dimacs:
		// Each edge is written as an arc both ways, so the count is doubled.
		return base::formatted("c %s\np sp %d %lld\n", what.c_str(), n,
		                       2 * m);
	case Format::metis:
		// 001 says that edges have weights and vertices none; m counts each edge once, though two
		// lines name it.
		return base::formatted("%% %s\n%d %lld 001\n", what.c_str(), n,
		                       m);
	default:
		return "";
	}
}

} // namespace doubling_chain::formats
