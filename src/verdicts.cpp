#include "verdicts.h"

#include "chain.h"
#include "failure.h"
#include "names.h"

#include <algorithm>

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
	if (part)
		return text("goes on after line %lld, the end of %s", line,
		            of.c_str());
	return text("goes on after line %lld, the end of %s on %lld vertices",
	            line, of.c_str(), count);
}

std::string
Verdicts::cut_after(long long line) const
{
	return text("cut short after line %lld of %s", line, of.c_str());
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
	return {text("part %d/%d of the graph of second %u on %d vertices", k,
	             p, seed, n),
	        true};
}

std::string
other_count(unsigned seed, long long n, long long listed)
{
	return text("it is the graph of second %u on %lld vertices, not %lld",
	            seed, n, listed);
}

std::string
quoted(std::string_view line)
{
	line = line.substr(0, std::min(line.find('\n'), chain::longest_line));
	return "\"" + escaped(line) + "\"";
}
