#include "checks/run-compare.h"

#include "chain/lines.h"
#include "chain/order.h"

#include <algorithm>

namespace doubling_chain::checks
{

namespace
{

// The line at p, which the run made.
chain::Edge
edge_at(const char *p)
{
	chain::Edge e;
	chain::parse(p, p + chain::longest_line, e);
	return e;
}

// Whether it is the first of its source: the lines before it end a
// source's.
bool
moves(const char *p)
{
	chain::Edge e = edge_at(p);
	return e.dst == e.src + 1;
}

} // namespace

base::Failure
RunCompare::parted(const char *want, size_t len, const Verdicts &say)
{
	size_t have = in.ready(len);
	const char *got = in.at();
	size_t k = size_t(
	    std::mismatch(got, got + std::min(have, len), want).first - got);
	line += chain::lines_in(want, k);
	// Where the line that differs, or is cut short, starts.
	const char *nl = (const char *)memrchr(want, '\n', k);
	size_t start = nl ? size_t(nl + 1 - want) : 0;
	if (nl)
		tail.clear();
	if (k == have && in.ended())
		return k == start && tail.empty()
		           ? say.cut_after(line,
		                           line > 0 && moves(want + start))
		           : say.cut_in(line + 1);
	in.skip(start);
	size_t held = in.ready(chain::longest_line + 1);
	// The line the run has there ends within the longest line.
	const char *end =
	    (const char *)std::memchr(want + start, '\n', chain::longest_line);
	std::string graph = tail + std::string(want + start, end);
	return say.differs(line + 1, tail + std::string(in.at(), held),
	                   quoted(graph), edge_at(graph.c_str()).src);
}

} // namespace doubling_chain::checks
