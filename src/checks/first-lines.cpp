#include "checks/first-lines.h"

#include "base/failure.h"
#include "chain/lines.h"
#include "chain/order.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace doubling_chain::checks
{
namespace
{

using base::fail;
using base::Kind;
using chain::Edge;
using chain::Next;
using chain::Order;
using chain::Shape;

// The magic numbers that start a compressed file: such a copy needs only
// its reader.
void
check_packed(const char *p, size_t len)
{
	static const struct {
		const char *magic, *format, *reader;
	} packed[] = {
	    {"\x1f\x8b", "gzip", "zcat"},
	    {"BZh", "bzip2", "bzcat"},
	    {"\xfd\x37\x7a\x58\x5a", "xz", "xzcat"},
	    {"\x28\xb5\x2f\xfd", "zstd", "zstdcat"},
	};
	for (const auto &c : packed) {
		size_t magic = std::strlen(c.magic);
		if (len >= magic && std::memcmp(p, c.magic, magic) == 0)
			fail(2, Kind::not_an_edge_list, 0,
			     "it is compressed with %s: read it through %s",
			     c.format, c.reader);
	}
}

// Whether the unfinished last line p[0..len) can still become a line that
// the order allows next, whatever its weight: only then is it cut short,
// rather than a line that differs. The check of the whole graph holds
// such a line to the same rule, against the lines with their weights.
bool
may_become(const Order &order, const char *p, size_t len)
{
	for (Next next : {Next::step, Next::move}) {
		if (!(next == Next::step ? order.can_step() : order.can_move()))
			continue;
		Edge e = chain::head_of(order, next);
		char head[48]; // "v" and " v" before two numbers, and a space
		size_t head_len = size_t(std::snprintf(
		    head, sizeof head, "v%lld v%lld ", e.src, e.dst));
		if (std::memcmp(p, head, std::min(len, head_len)) != 0)
			continue;
		// Then the first digits of a weight from 1 to 999.
		const char *d = p + std::min(len, head_len), *end = p + len;
		if (d == end)
			return true;
		if (end - d <= 3 && *d != '0' &&
		    std::all_of(d, end,
		                [](char c) { return c >= '0' && c <= '9'; }))
			return true;
	}
	return false;
}

// The lines in the whole input, counted as far as limit, from the start of
// the first block, which is still in place: it is for the messages of a
// graph that has already failed.
long long
count_lines(Input &in, long long limit)
{
	long long n = 0;
	bool open = false; // a line has begun and not ended
	size_t have;
	in.rewind();
	while (n < limit && (have = in.ready(1)) > 0) {
		const char *p = in.at();
		size_t k = 0;
		for (; k < have && n < limit; k++) {
			open = p[k] != '\n';
			n += !open;
		}
		in.skip(k);
	}
	return n + open;
}

} // namespace

void
first_block(Input &in, Known known, long long first)
{
	size_t len = in.ready(chain::block);
	const char *p = in.at();
	check_packed(p, len);
	Edge e;
	const char *q = p;
	Shape shape = chain::parse(q, p + len, e);
	// A line cut off by the end of the block, not of the input, is far
	// too long to be an edge.
	if (shape == Shape::cut && !in.ended())
		shape = Shape::bad;
	if (shape == Shape::bad && p + len - q >= 2 && q[0] == '\r' &&
	    q[1] == '\n')
		fail(2, Kind::not_an_edge_list, 0,
		     "not a doubling-chain edge list: its first line ends "
		     "in a carriage return, as in a copy made for Windows");
	// A part starts with its first source's first line; one whose first
	// line is no edge line at all is no edge list, as a whole graph is
	// not. An edge line of another place is a line that differs.
	if (known == Known::part && shape == Shape::bad)
		fail(2, Kind::not_an_edge_list, 0,
		     "not a doubling-chain edge list: it does not start with "
		     "\"v%lld v%lld <weight>\"",
		     first, first + 1);
	if (known == Known::part)
		return;
	bool starts = len >= 7 ? std::memcmp(p, "v1 v2 ", 6) == 0 &&
	                             p[6] >= '0' && p[6] <= '9'
	                       : known == Known::count && in.ended() &&
	                             std::memcmp(p, "v1 v2 ", len) == 0;
	if (starts)
		return;
	// A part of a graph starts with the first line of a source.
	if (shape == Shape::edge && e.dst == e.src + 1)
		fail(2, Kind::not_an_edge_list, 0,
		     "it starts at source %lld, with \"v%lld v%lld %lld\", as "
		     "a part of a graph does: a part is checked with -c and a "
		     "line \"SECOND N K/P FILE\"",
		     e.src, e.src, e.dst, e.weight);
	fail(2, Kind::not_an_edge_list, 0,
	     "not a doubling-chain edge list: it does not start with "
	     "\"v1 v2 <weight>\"");
}

int
first_weights(Input &in, unsigned *weights)
{
	// Every second writes the empty graph alike.
	if (in.ready(1) == 0)
		fail(2, Kind::unreadable, 0,
		     "it is empty, the doubling chain on 0 or 1 vertex that "
		     "every second writes: it holds no line to tell a second "
		     "by");
	first_block(in, Known::nothing, 1);
	const char *p = in.at(), *stop = p + in.ready(chain::block);
	Order order;
	const char *line = p; // where the last line read starts
	int found = 0;
	while (found < chain::search_weights && p < stop) {
		Edge e;
		line = p;
		Shape shape = chain::parse(p, stop, e);
		// A line cut off by the end of the buffer, not of the input,
		// is far too long to be an edge.
		if (shape == Shape::cut && !in.ended())
			shape = Shape::bad;
		if (shape != Shape::edge || e.weight > 999)
			break;
		if (e.src == order.i && order.can_step() &&
		    e.dst == order.next_step())
			order.step();
		else if (e.src == order.i + 1 && e.dst == order.i + 2 &&
		         order.can_move())
			order.move();
		else
			break;
		weights[found++] = unsigned(e.weight);
	}
	if (found >= chain::fewest_weights)
		return found;
	bool cut = in.ended() &&
	           std::memchr(line, '\n', size_t(stop - line)) == nullptr;
	bool can_become = cut && may_become(order, line, size_t(stop - line));
	long long n = count_lines(in, chain::fewest_weights);
	if (n < chain::fewest_weights)
		fail(2, Kind::unreadable, 0,
		     "too few lines to tell the second: it takes %d, and it "
		     "has %lld",
		     chain::fewest_weights, n);
	if (can_become)
		fail(1, Kind::cut_short, found + 1,
		     "cut short in line %d, before its second can be told",
		     found + 1);
	fail(1, Kind::differs, found + 1,
	     "line %d differs from every second's graph", found + 1);
}

} // namespace doubling_chain::checks
