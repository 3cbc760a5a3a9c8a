/*
 * Words the failures of a check and hands them back for the caller to throw. of_graph() and
 * of_part() make the Verdicts with the name that its messages share, and the count in it limits
 * which sources a hint may name.
 */
#include "checks/verdicts.h"

#include "base/names.h"
#include "base/text.h"
#include "chain/lines.h"
#include "chain/order.h"

#include <algorithm>

namespace doubling_chain::checks
{

using base::Failure;
using base::formatted;
using base::Kind;
using base::vertices;

namespace
{

// Where held is the first line of a source past source, within the count,
// the hint that parts may have been joined out of order; else "".
std::string
joined_hint(std::string_view held, long long source, long long count)
{
	// What is held may run on into later lines or stop before a newline, so one line is cut out
	// and ended anew for parse.
	std::string line(held.substr(0, held.find('\n')));
	line += '\n';
	const char *p = line.data();
	chain::Edge e;
	// With source 5 and count 10, "v8 v9 12" gets the hint: 9 follows 8, 8 is past 5 and 9 is
	// within 10. "v4 v5 12" gets none, as 4 is not past 5.
	if (chain::parse(p, p + line.size(), e) != chain::Shape::edge ||
	    e.dst != e.src + 1 || e.src <= source || e.dst > count ||
	    e.weight > 999)
		return "";
	return formatted("; it starts source %lld, as a later part does: "
	                 "were the parts joined out of order?",
	                 e.src);
}

} // namespace

Failure
Verdicts::differs(long long line, std::string_view held,
                  const std::string &graph, long long source) const
{
	return {1, Kind::differs, line,
	        formatted("line %lld differs from %s: it holds %s where the "
	                  "graph has %s%s",
	                  line, of.c_str(), quoted(held).c_str(), graph.c_str(),
	                  line > 1 ? joined_hint(held, source, count).c_str()
	                           : "")};
}

Failure
Verdicts::goes_on(long long line, long long count) const
{
	// A part's name already tells its vertices, so count is left out.
	if (part)
		return {1, Kind::goes_on, line,
		        formatted("goes on after line %lld, the end of %s",
		                  line, of.c_str())};
	return {1, Kind::goes_on, line,
	        formatted("goes on after line %lld, the end of %s on %s", line,
	                  of.c_str(), vertices(count).c_str())};
}

Failure
Verdicts::cut_after(long long line, bool source_end) const
{
	std::string s =
	    formatted("cut short after line %lld of %s", line, of.c_str());
	// The input may be a part given as a whole graph, hence the advice; one checked as a part
	// needs none.
	if (source_end && !part)
		s += ", where a part of it may end: a part is checked with -c "
		     "and a line \"SECOND N K/P FILE\"";
	return {1, Kind::cut_short, line, s};
}

Failure
Verdicts::cut_in(long long line) const
{
	return {1, Kind::cut_short, line,
	        formatted("cut short in line %lld of %s", line, of.c_str())};
}

Verdicts
of_graph(unsigned seed)
{
	return {formatted("the graph of second %u", seed), false};
}

Verdicts
of_part(unsigned seed, int n, int k, int p)
{
	// The last value is the count, so a hint in a part may name sources up to the whole graph's.
	return {formatted("part %d/%d of the graph of second %u on %s", k, p,
	                  seed, vertices(n).c_str()),
	        true, n};
}

Failure
other_count(unsigned seed, long long n, long long listed)
{
	// The line is 0 because no single line is at fault: the input is a whole graph, on n vertices.
	return {1, Kind::other_count, 0,
	        formatted("it is the graph of second %u on %s, not %lld", seed,
	                  vertices(n).c_str(), listed)};
}

std::string
quoted(std::string_view line)
{
	// Without a newline find gives npos, and the longest line's length is the limit. The cut comes
	// before the escapes, so none is split.
	line = line.substr(0, std::min(line.find('\n'), chain::longest_line));
	return "\"" + base::escaped(line) + "\"";
}

} // namespace doubling_chain::checks
