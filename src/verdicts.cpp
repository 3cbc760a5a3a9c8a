/*
 * Builds the messages for a graph or part that fails its comparison, returning strings and
 * printing nothing. of_graph and of_part word the subject once, and the Verdicts members set line
 * numbers and quoted lines around it.
 */
#include "verdicts.h"

#include "chain.h"
#include "failure.h"
#include "names.h"

#include <algorithm>

std::string
vertices(long long n)
{
	return text("%lld %s", n, n == 1 ? "vertex" : "vertices");
}

std::string
Verdicts::differs(long long line, const std::string &held,
                  const std::string &graph) const
{
	return text("line %lld differs from %s: it holds %s where the graph "
	            "has %s",
	            line, of.c_str(), held.c_str(), graph.c_str());
}

std::string
Verdicts::goes_on(long long line, long long count) const
{
	// A part's subject from of_part already ends in its vertex count, so count goes unused here.
	if (part)
		return text("goes on after line %lld, the end of %s", line,
		            of.c_str());
	return text("goes on after line %lld, the end of %s on %s", line,
	            of.c_str(), vertices(count).c_str());
}

std::string
Verdicts::cut_after(long long line, bool source_end) const
{
	std::string s =
	    text("cut short after line %lld of %s", line, of.c_str());
	// Parts hold whole sources, so only a cut at a source's end can be a part's end.
	if (source_end && !part)
		s += ", where a part of it may end: a part is checked with -c "
		     "and a line \"SECOND N K/P FILE\"";
	return s;
}

std::string
Verdicts::cut_in(long long line) const
{
	return text("cut short in line %lld of %s", line, of.c_str());
}

Verdicts
of_graph(unsigned seed)
{
	return {text("the graph of second %u", seed), false};
}

Verdicts
of_part(unsigned seed, int n, int k, int p)
{
	return {text("part %d/%d of the graph of second %u on %s", k, p, seed,
	             vertices(n).c_str()),
	        true};
}

std::string
other_count(unsigned seed, long long n, long long listed)
{
	return text("it is the graph of second %u on %s, not %lld", seed,
	            vertices(n).c_str(), listed);
}

std::string
quoted(std::string_view line)
{
	// Callers may pass bytes running into later lines. Without a newline, find gives npos and
	// longest_line is the limit, counted before escaping.
	line = line.substr(0, std::min(line.find('\n'), chain::longest_line));
	return "\"" + escaped(line) + "\"";
}
