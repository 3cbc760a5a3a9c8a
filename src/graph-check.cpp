// The check of a graph: its first lines give the weights that tell its
// second, and the whole is compared with the lines that the run of that
// second writes, built by the generator's own code.
#include "graph-check.h"

#include "chain-order.h"
#include "chain.h"
#include "draws.h"
#include "file-compare.h"
#include "input.h"
#include "jobs.h"
#include "messages.h"
#include "status-line.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace graph_check
{

using chain_order::Next;
using chain_order::Order;
using chain_order::Shape;

// What reads the first lines. To tell the second, seven bytes at least
// are needed; with the second and count given, a first line cut short is
// only a graph cut short; a part is held to its own lines from the first.
enum class Reader { search, list, part };

// What fails these is not this edge list at all, status 2, where a line
// that parse() or the order rejects is an altered graph, status 1.
static void
first_checks(Reader reader)
{
	size_t len = input::ready(chain::block);
	const char *p = input::at();
	// The magic numbers that start a compressed file: such a copy needs
	// only its reader.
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
			fail(2, "it is compressed with %s: read it through %s",
			     c.format, c.reader);
	}
	long long num[3];
	const char *q = p;
	Shape shape = chain_order::parse(q, p + len, num);
	if (shape == Shape::bad && p + len - q >= 2 && q[0] == '\r' &&
	    q[1] == '\n')
		fail(2, "not a doubling-chain edge list: its first line ends "
		        "in a carriage return, as in a copy made for Windows");
	if (reader == Reader::part)
		return;
	bool starts = len >= 7 ? std::memcmp(p, "v1 v2 ", 6) == 0 &&
	                             p[6] >= '0' && p[6] <= '9'
	                       : reader == Reader::list && input::ended() &&
	                             std::memcmp(p, "v1 v2 ", len) == 0;
	if (starts)
		return;
	// A part of a graph starts with the first line of a source.
	if (shape == Shape::edge && num[1] == num[0] + 1)
		fail(2,
		     "it starts at source %lld, with \"v%lld v%lld %lld\", as "
		     "a part of a graph does: a part is checked with -c and a "
		     "line \"SECOND N K/P FILE\"",
		     num[0], num[0], num[1], num[2]);
	fail(2, "not a doubling-chain edge list: it does not start with "
	        "\"v1 v2 <weight>\"");
}

// Whether the unfinished last line p[0..len) can still become a line that
// the order allows next, whatever its weight: only then is it cut short,
// rather than a line that differs. The check of the whole graph holds
// such a line to the same rule, against the lines with their weights.
static bool
may_become(const Order &order, const char *p, size_t len)
{
	char next[2][48]; // "v" and " v" before two 64-bit numbers, a space
	int k = 0;
	if (order.can_step())
		std::snprintf(next[k++], sizeof next[0], "v%lld v%lld ",
		              order.i, order.next_step());
	if (order.can_move())
		std::snprintf(next[k++], sizeof next[0], "v%lld v%lld ",
		              order.i + 1, order.i + 2);
	while (k-- > 0) {
		size_t head = std::strlen(next[k]);
		if (std::memcmp(p, next[k], std::min(len, head)) != 0)
			continue;
		// Then the first digits of a weight from 1 to 999.
		const char *d = p + std::min(len, head), *end = p + len;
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
static long long
count_lines(long long limit)
{
	long long n = 0;
	bool open = false; // a line has begun and not ended
	size_t have;
	input::rewind();
	while (n < limit && (have = input::ready(1)) > 0) {
		const char *p = input::at();
		size_t k = 0;
		for (; k < have && n < limit; k++) {
			open = p[k] != '\n';
			n += !open;
		}
		input::skip(k);
	}
	return n + open;
}

int
first_weights(unsigned *weights)
{
	first_checks(Reader::search);
	const char *p = input::at(), *stop = p + input::ready(chain::block);
	Order order;
	const char *line = p; // where the last line read starts
	int found = 0;
	while (found < chain::search_weights && p < stop) {
		long long num[3];
		line = p;
		Shape shape = chain_order::parse(p, stop, num);
		// A line cut off by the end of the buffer, not of the input,
		// is far too long to be an edge.
		if (shape == Shape::cut && !input::ended())
			shape = Shape::bad;
		if (shape != Shape::edge || num[2] > 999)
			break;
		if (num[0] == order.i && order.can_step() &&
		    num[1] == order.next_step())
			order.step();
		else if (num[0] == order.i + 1 && num[1] == order.i + 2 &&
		         order.can_move())
			order.move();
		else
			break;
		weights[found++] = unsigned(num[2]);
	}
	if (found >= chain::fewest_weights)
		return found;
	bool cut = input::ended() &&
	           std::memchr(line, '\n', size_t(stop - line)) == nullptr;
	bool can_become = cut && may_become(order, line, size_t(stop - line));
	long long n = count_lines(chain::fewest_weights);
	if (n < chain::fewest_weights)
		fail(2,
		     "too few lines to tell the second: it takes %d, and it "
		     "has %lld",
		     chain::fewest_weights, n);
	if (can_become)
		fail(1, "cut short in line %d, before its second can be told",
		     found + 1);
	fail(1, "line %d differs from every second's graph", found + 1);
}

// The count that the last line of a regular file names, if it is an edge
// line from n - 1 to n, as every whole graph's last line is; else -1.
static int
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
	long long num[3];
	if (chain_order::parse(p, tail + len, num) != Shape::edge ||
	    num[1] != num[0] + 1)
		return -1;
	return int(num[1]);
}

// The line feeds in p[0..len), 16 bytes at a time in a vector register: a
// per-byte loop costs the check of a pipe a tenth of its time.
static long long
lines_in(const char *p, size_t len)
{
	typedef unsigned char bytes __attribute__((vector_size(16)));
	const bytes nl = {'\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n',
	                  '\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n'};
	long long n = 0;
	size_t k = 0;
	while (len - k >= 16) {
		// Each lane counts to 255 at most before it is added up.
		bytes run = {};
		size_t end = k + std::min(len - k, size_t(255 * 16)) / 16 * 16;
		for (; k < end; k += 16) {
			bytes x;
			std::memcpy(&x, p + k, 16);
			run -= (bytes)(x == nl); // a match is all ones, -1
		}
		for (int l = 0; l < 16; l++)
			n += run[l];
	}
	for (; k < len; k++)
		n += p[k] == '\n';
	return n;
}

// Whether the input, from where it stands, is the lines of the sources
// first to last - 1 of the graph on n vertices with weights from draw:
// compared block by block with what the generator's writer makes, with
// nothing counted, for a regular file whose count is known, in one thread.
template <class Draw>
static bool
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

// Whether the lines a and b of len bytes are the same. A line has 8 to 28
// bytes, so two overlapping compares of 8 or of 16 bytes, which compile to
// a few loads, cover it; a call of memcmp for each line costs more.
static inline bool
same_line(const char *a, const char *b, size_t len)
{
	if (len > 16)
		return std::memcmp(a, b, 16) == 0 &&
		       std::memcmp(a + len - 16, b + len - 16, 16) == 0;
	return std::memcmp(a, b, 8) == 0 &&
	       std::memcmp(a + len - 8, b + len - 8, 8) == 0;
}
static_assert(chain::longest_line <= 32);

__attribute__((format(printf, 1, 2))) static std::string
text(const char *format, ...)
{
	char s[256];
	va_list ap;
	va_start(ap, format);
	std::vsnprintf(s, sizeof s, format, ap);
	va_end(ap);
	return s;
}

// A line as a message shows it: in quotes, up to its line feed, cut to the
// longest line there is, escaped.
static std::string
quoted(const std::string &bytes)
{
	std::string line = bytes.substr(0, bytes.find('\n'));
	line.resize(std::min(line.size(), chain::longest_line));
	return "\"" + escaped(line.data(), line.size()) + "\"";
}

// The whole input against the lines that the run seeded with seed writes,
// as the run's own code builds them, line by line: for a pipe, and for the
// message about a regular file that is not the graph its count makes. The
// count is not known before the last line, so every line is taken as
// whichever of the two lines the order allows next it matches, until the
// lines so far leave one count: from there the rest is compared block by
// block with what the generator's writer makes for that count.
//
// With a count from a list, the message is where the input stops being
// the graph on that count, unless the input is the whole graph on another,
// which the check goes on to find.
//
// It starts at the input's start, or where the compare of a regular file
// found the first line that differs, in the state it would be in there.
// A part is compared with its lines alone.
template <class Draw> struct Check {
	unsigned seed;
	long long listed; // the count the list gives, or -1
	Draw draw;
	// The lines so far are the listed count's own; once they are not,
	// the message that says where.
	bool tracking = listed >= 0;
	std::string verdict;
	Order order;
	chain::Lines lines;
	long long line = 0; // the lines matched
	// The bytes of the line under way that runs compared before have
	// matched, for a message.
	std::string tail;
	// What the messages compare the input with, and what ends.
	std::string of, end_of;

	Check(unsigned s, long long n, Draw d) : seed(s), listed(n), draw(d)
	{
		of = text("the graph of second %u", seed);
	}

	// From line x, the first that differs, of the graph on count
	// vertices, whose lines before it the input has.
	Check(unsigned s, long long n, Draw d, int count, long long x)
	    : Check(s, n, d)
	{
		order = chain_order::order_after(count, x);
		if (x > 0) {
			long long i;
			int k;
			chain::line_at(count, x - 1, &i, &k);
			lines = chain::Lines(i, k + 1);
		}
		line = x;
	}

	[[noreturn]] void end_with(const std::string &message) const
	{
		fail(1, "%s",
		     listed >= 0 && !tracking ? verdict.c_str()
		                              : message.c_str());
	}

	std::string differs(long long at, const std::string &held,
	                    const std::string &graph) const
	{
		return text("line %lld differs from %s: it holds %s where the "
		            "graph has %s",
		            at, of.c_str(), held.c_str(), graph.c_str());
	}

	std::string goes_on(long long count) const
	{
		if (!end_of.empty())
			return text("goes on after line %lld, the end of %s",
			            line, end_of.c_str());
		return text("goes on after line %lld, the end of %s on %lld "
		            "vertices",
		            line, of.c_str(), count);
	}

	std::string cut_after() const
	{
		return text("cut short after line %lld of %s", line,
		            of.c_str());
	}

	std::string cut_in() const
	{
		return text("cut short in line %lld of %s", line + 1,
		            of.c_str());
	}

	// Compares a run of lines that the writer or the steps made, made of
	// them when that is known, with the input at its position, and moves
	// past it when they are the same; else fails with the message for
	// it. A run may end within a line, whose rest then follows it in
	// memory.
	__attribute__((always_inline)) bool
	compare(const char *want, size_t len, long long made = -1)
	{
		if (len == 0) // the writer's last block may be empty
			return true;
		size_t have = input::ready(len);
		const char *got = input::at();
		if (have >= len && std::memcmp(got, want, len) == 0) {
			line += made >= 0 ? made : lines_in(want, len);
			// Only a block of the writer's ends within a line.
			if (want[len - 1] == '\n') {
				tail.clear();
			} else {
				const char *nl =
				    (const char *)memrchr(want, '\n', len);
				if (nl)
					tail.assign(nl + 1, want + len);
				else
					tail.append(want, len);
			}
			input::skip(len);
			return true;
		}
		size_t k = size_t(
		    std::mismatch(got, got + std::min(have, len), want).first -
		    got);
		line += lines_in(want, k);
		// Where the line that differs, or is cut short, starts.
		const char *nl = (const char *)memrchr(want, '\n', k);
		size_t start = nl ? size_t(nl + 1 - want) : 0;
		if (nl)
			tail.clear();
		if (k == have && input::ended())
			end_with(k == start && tail.empty() ? cut_after()
			                                    : cut_in());
		input::skip(start);
		size_t held = input::ready(chain::longest_line + 1);
		// The line the run has there ends within the longest line.
		const char *end = (const char *)std::memchr(
		    want + start, '\n', chain::longest_line);
		end_with(differs(
		    line + 1, quoted(tail + std::string(input::at(), held)),
		    quoted(tail + std::string(want + start, end))));
	}

	// The rest of the input, from source first on, against the graph on
	// n vertices; returns n when it is that graph's end.
	int rest(int n, int first)
	{
		chain::emit(n, first, 0, n, lines, std::ref(draw),
		            [this](const char *w, size_t len) {
			            return compare(w, len);
		            });
		if (input::ready(1) > 0)
			end_with(goes_on(n));
		return n;
	}

	// The input against the lines of a part, from step k of source i
	// on, up to source last, not included, the part's lines before i's
	// step k matched; first is where the part starts.
	void part(int n, long long first, long long i, int k, int last)
	{
		line -= first;
		lines = chain::Lines(i, k);
		if (i < last)
			chain::emit(n, int(i), k, last, lines, std::ref(draw),
			            [this](const char *w, size_t len) {
				            return compare(w, len);
			            });
		if (input::ready(1) > 0)
			end_with(goes_on(n));
	}

	// The listed count's next line, which the input left for another
	// one: held is what it holds there.
	void leave(Next want, const std::string &held, unsigned wt)
	{
		tracking = false;
		if (want == Next::end) {
			verdict = goes_on(listed);
			return;
		}
		char graph[64];
		if (want == Next::step)
			std::snprintf(graph, sizeof graph, "v%lld v%lld %u",
			              order.i, order.next_step(), wt);
		else
			std::snprintf(graph, sizeof graph, "v%lld v%lld %u",
			              order.i + 1, order.i + 2, wt);
		verdict = differs(line + 1, held, quoted(graph));
	}

	// The steps of source i that every count still allowed has are
	// certain, and a move before them is not allowed: they are made and
	// compared in one go, as the writer does, and fail as they would line
	// by line. A listed count below 2 is not among those counts, and
	// leaves at the first line.
	bool certain() const
	{
		return order.can_step() && order.next_step() <= order.lo &&
		       (!tracking || listed >= order.lo);
	}
	void certain_steps()
	{
		char run[chain::max_steps * chain::longest_line +
		         chain::over_copy];
		char *r = run;
		int made = 0;
		for (; order.can_step() && order.next_step() <= order.lo;
		     made++) {
			r = lines.line(r, order.steps, chain::weight(draw()));
			order.step();
		}
		compare(run, size_t(r - run), made);
	}

	int run();
};

template <class Draw>
int
Check<Draw>::run()
{
	// The line that the next step of the source would make, and the line
	// that a move to the next source would.
	char step_line[chain::longest_line + chain::over_copy];
	char move_line[chain::longest_line + chain::over_copy];
	for (;;) {
		if (order.known()) {
			int n = int(order.hi);
			rest(n, int(order.i + 1));
			if (listed >= 0 && !tracking)
				fail(1,
				     "it is the graph of second %u on %d "
				     "vertices, not %lld",
				     seed, n, listed);
			return n;
		}
		if (certain()) {
			certain_steps();
			continue;
		}
		// No line is longer than longest_line, so with that many
		// bytes ready, or the input's end, the whole line is here.
		size_t have = input::ready(chain::longest_line);
		const char *p = input::at();
		Next want =
		    tracking ? chain_order::next_of(order, listed) : Next::end;
		if (have == 0) {
			if (tracking && want == Next::end)
				return int(listed);
			// The whole graph on another count than the listed.
			if (order.whole()) {
				int n = int(order.i + 1);
				if (listed >= 0)
					fail(1,
					     "it is the graph of second %u on "
					     "%d vertices, not %lld",
					     seed, n, listed);
				return n;
			}
			end_with(cut_after());
		}
		unsigned wt = chain::weight(draw());
		size_t step_len = 0, move_len = 0;
		if (order.can_step()) {
			step_len = size_t(
			    lines.line(step_line, order.steps, wt) - step_line);
			if (have >= step_len &&
			    same_line(p, step_line, step_len)) {
				if (tracking && want != Next::step)
					leave(want,
					      quoted({step_line, step_len}),
					      wt);
				order.step();
				input::skip(step_len);
				line++;
				continue;
			}
		}
		if (order.can_move()) {
			// can_move holds i + 2 within the count, so in int.
			lines.source(int(order.i + 1));
			move_len =
			    size_t(lines.line(move_line, 0, wt) - move_line);
			if (have >= move_len &&
			    same_line(p, move_line, move_len)) {
				if (tracking && want != Next::move)
					leave(want,
					      quoted({move_line, move_len}),
					      wt);
				order.move();
				input::skip(move_len);
				line++;
				continue;
			}
		}
		// The line differs from each line allowed here, or the input
		// ends in it while it is still the start of one.
		auto starts = [&](const char *l, size_t len) {
			return input::ended() && have < len &&
			       std::memcmp(p, l, have) == 0;
		};
		std::string held = quoted(std::string(p, have));
		if (tracking) {
			if (want == Next::end)
				end_with(goes_on(listed));
			const char *l =
			    want == Next::step ? step_line : move_line;
			size_t len = want == Next::step ? step_len : move_len;
			if (starts(l, len))
				end_with(cut_in());
			end_with(differs(line + 1, held, quoted({l, len})));
		}
		if (starts(step_line, step_len) || starts(move_line, move_len))
			end_with(cut_in());
		if (order.whole())
			end_with(goes_on(order.i + 1));
		std::string step = quoted({step_line, step_len}),
		            move = quoted({move_line, move_len});
		std::string graph = step_len && move_len ? step + " or " + move
		                    : step_len           ? step
		                                         : move;
		end_with(differs(line + 1, held, graph));
	}
}

// The check of a regular file on every CPU, for a graph on count
// vertices: nothing if it is that graph; else its first line that is not,
// where the check line by line goes on, as it would have come there.
static int
compared(unsigned seed, long long listed, int count)
{
	file_compare::Difference d = file_compare::compare(
	    seed, count, 0, chain::lines_of(count), jobs::count());
	if (!d.found)
		return count;
	input::seek(d.offset);
	return Check<draws::Model>(seed, listed,
	                           draws::model_at(seed, uint64_t(d.line)),
	                           count, d.line)
	    .run();
}

static int
check_whole(unsigned seed, int n)
{
	if (n >= 0) {
		if (n < 2 && input::ready(1) == 0)
			return n;
		first_checks(Reader::list);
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
		return Check<draws::Model>(seed, n, draws::model_at(seed, 0))
		    .run();
	return Check<draws::Library>(seed, n, draws::library_at(seed, 0)).run();
}

int
check(unsigned seed, int n)
{
	status_line::begin();
	int count = check_whole(seed, n);
	status_line::end();
	return count;
}

// The lines of a part, one after another, from line x of the graph on,
// the part's lines before it matched.
template <class Draw>
static void
check_lines_of(unsigned seed, const Part &p, long long x, Draw draw)
{
	Check<Draw> c(seed, -1, draw);
	c.of = text("part %d/%d of the graph of second %u on %d vertices", p.k,
	            p.p, seed, p.n);
	c.end_of = c.of;
	long long first = chain::lines_before(p.n, p.first),
	          last = chain::lines_before(p.n, p.last);
	long long i = p.last;
	int k = 0;
	if (x < last)
		chain::line_at(p.n, x, &i, &k);
	c.line = x;
	c.part(p.n, first, i, k, p.last);
}

void
check_part(unsigned seed, const Part &p)
{
	status_line::begin();
	long long first = chain::lines_before(p.n, p.first),
	          last = chain::lines_before(p.n, p.last);
	if (input::ready(1) > 0)
		first_checks(Reader::part);
	if (draws::model_fits()) {
		long long x = first;
		if (input::regular()) {
			file_compare::Difference d = file_compare::compare(
			    seed, p.n, first, last, jobs::count());
			if (!d.found) {
				status_line::end();
				return;
			}
			input::seek(d.offset);
			x = d.line;
		}
		check_lines_of(seed, p, x, draws::model_at(seed, uint64_t(x)));
	} else {
		check_lines_of(seed, p, first,
		               draws::library_at(seed, uint64_t(first)));
	}
	status_line::end();
}

} // namespace graph_check
