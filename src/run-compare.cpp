#include "run-compare.h"

#include "chain-order.h"
#include "chain.h"

#include <algorithm>

// Whether the line at p, which the run made, is the first of its source:
// the lines before it end a source's.
static bool
moves(const char *p)
{
	chain_order::Edge e;
	chain_order::parse(p, p + chain::longest_line, e);
	return e.dst == e.src + 1;
}

std::string
RunCompare::parted(const char *want, size_t len, const Verdicts &say)
{
	size_t have = input::ready(len);
	const char *got = input::at();
	size_t k = size_t(
	    std::mismatch(got, got + std::min(have, len), want).first - got);
	line += line_bytes::lines_in(want, k);
	// Where the line that differs, or is cut short, starts.
	const char *nl = (const char *)memrchr(want, '\n', k);
	size_t start = nl ? size_t(nl + 1 - want) : 0;
	if (nl)
		tail.clear();
	if (k == have && input::ended())
		return k == start && tail.empty()
		           ? say.cut_after(line,
		                           line > 0 && moves(want + start))
		           : say.cut_in(line + 1);
	input::skip(start);
	size_t held = input::ready(chain::longest_line + 1);
	// The line the run has there ends within the longest line.
	const char *end =
	    (const char *)std::memchr(want + start, '\n', chain::longest_line);
	return say.differs(line + 1,
	                   quoted(tail + std::string(input::at(), held)),
	                   quoted(tail + std::string(want + start, end)));
}
