// A regular file of a known count is compared at once, in ranges on every
// CPU where the model of rand() fits, and read again line by line only
// for the message of one that is not that graph; a pipe is compared line
// by line as it comes.
#include "graph-check.h"

#include "chain-order.h"
#include "chain.h"
#include "draws.h"
#include "file-compare.h"
#include "first-lines.h"
#include "input.h"
#include "jobs.h"
#include "line-check.h"
#include "status-line.h"

#include <algorithm>
#include <cstring>

namespace graph_check
{
namespace
{

using chain_order::Edge;
using chain_order::Shape;

// The count that the last line of a regular file names, if it is an edge
// line from n - 1 to n, as every whole graph's last line is; else -1.
int
last_count()
{
	if (!input::regular() || input::size() < 2)
		return -1;
	char tail[chain::longest_line + 1];
	size_t len = size_t(std::min(off_t(sizeof tail), input::size()));
	if (!input::tail(tail, len) || tail[len - 1] != '\n')
		return -1;
	const char *p = tail + len - 1;
	while (p > tail && p[-1] != '\n')
		p--;
	Edge e;
	if (chain_order::parse(p, tail + len, e) != Shape::edge ||
	    e.dst != e.src + 1)
		return -1;
	return int(e.dst);
}

// Whether the input, from where it stands, is the lines of the sources
// first to last - 1 of the graph on n vertices with weights from draw:
// compared block by block with what the generator's writer makes, with
// nothing counted, for a regular file whose count is known, in one thread.
template <class Draw>
bool
same(int n, int first, int last, Draw draw)
{
	chain::Lines lines(first, 0);
	bool same = chain::emit(
	    n, first, 0, last, lines, draw, [](const char *want, size_t len) {
		    // memcmp is many times faster than a search for where the
		    // difference is, which only a failure needs.
		    if (input::ready(len) < len ||
		        std::memcmp(input::at(), want, len) != 0)
			    return false;
		    input::skip(len);
		    return true;
	    });
	return same && input::ready(1) == 0;
}

// The check of a regular file on every CPU, for a graph on count
// vertices: nothing if it is that graph; else its first line that is not,
// where the check line by line goes on, as it would have come there.
int
compared(unsigned seed, long long listed, int count)
{
	file_compare::Difference d = file_compare::compare(
	    seed, count, 0, chain::lines_of(count), jobs::count());
	if (!d.found)
		return count;
	input::seek(d.offset);
	return line_check::whole_from(seed, listed,
	                              draws::model_at(seed, uint64_t(d.line)),
	                              count, d.line);
}

int
check_whole(unsigned seed, int n)
{
	if (n >= 0) {
		if (n < 2 && input::ready(1) == 0)
			return n;
		first_lines::check(first_lines::Reader::list);
	}
	// The model's fit costs about a million instructions, once: more
	// than the model saves on a file too small to be cut into ranges.
	bool model =
	    (!input::regular() || input::size() > file_compare::least_range) &&
	    draws::model_fits();
	// A regular file can be compared at once with the graph on the count
	// given, or that its last line names. Only if it is not that graph
	// is it read again, line by line, for the message.
	if (input::regular()) {
		int count = n >= 0 ? n : last_count();
		if (count >= 0 && model)
			return compared(seed, n, count);
		if (count >= 0 &&
		    same(count, 1, count, draws::library_at(seed, 0)))
			return count;
		input::rewind();
	}
	if (model)
		return line_check::whole(seed, n, draws::model_at(seed, 0));
	return line_check::whole(seed, n, draws::library_at(seed, 0));
}

void
check_lines(unsigned seed, const Part &p)
{
	long long first = chain::lines_before(p.n, p.first),
	          last = chain::lines_before(p.n, p.last);
	if (input::ready(1) > 0)
		first_lines::check(first_lines::Reader::part);
	if (!draws::model_fits()) {
		line_check::part(seed, p, first,
		                 draws::library_at(seed, uint64_t(first)));
		return;
	}
	long long x = first;
	if (input::regular()) {
		file_compare::Difference d = file_compare::compare(
		    seed, p.n, first, last, jobs::count());
		if (!d.found)
			return;
		input::seek(d.offset);
		x = d.line;
	}
	line_check::part(seed, p, x, draws::model_at(seed, uint64_t(x)));
}

} // namespace

int
check(unsigned seed, int n)
{
	status_line::begin();
	int count = check_whole(seed, n);
	status_line::end();
	return count;
}

void
check_part(unsigned seed, const Part &p)
{
	status_line::begin();
	check_lines(seed, p);
	status_line::end();
}

} // namespace graph_check
