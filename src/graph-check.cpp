// The check of a graph: it is read in blocks, its first lines give the
// weights that tell its second, and the whole is compared with the lines
// that the run of that second writes, built by the generator's own code.
#include "graph-check.h"

#include "chain.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace graph_check
{

// The input, read in blocks; the first block stays in place until the
// search has taken the first lines' weights from it.
static struct {
	const char *name = "standard input";
	int fd = 0;
	off_t start = 0; // where a file read from standard input begins
	off_t size = -1; // of a regular file, from its start; else -1
	time_t made = 0; // a regular file's time, else the current time
	bool seekable = false;
	char buf[chain::block];
	size_t pos = 0, end = 0;
	bool eof = false;
	unsigned long long consumed = 0; // bytes read before buf
} input;

// On a terminal, a check that takes a while says how far it has come.
static struct {
	bool on = false, shown = false;
	int width = 0; // of the line last shown
	std::chrono::steady_clock::time_point next;
} progress;

// "1.7 TB": a size as people read it, in powers of 1000.
static void
size_text(char *text, size_t room, double bytes)
{
	static const char *const units[] = {"B", "kB", "MB", "GB", "TB", "PB"};
	int u = 0;
	while (bytes >= 1000 && u < 5) {
		bytes /= 1000;
		u++;
	}
	std::snprintf(text, room, u == 0 ? "%.0f %s" : "%.1f %s", bytes,
	              units[u]);
}

static void
show_progress()
{
	auto now = std::chrono::steady_clock::now();
	if (now < progress.next)
		return;
	progress.next = now + std::chrono::milliseconds(500);
	progress.shown = true;
	char done[32], all[32], line[96];
	double at = double(input.consumed + input.end);
	size_text(done, sizeof done, at);
	if (input.size > 0) {
		size_text(all, sizeof all, double(input.size));
		std::snprintf(line, sizeof line,
		              "doubling-chain-seed: checked %.0f%% of %s",
		              100.0 * at / double(input.size), all);
	} else {
		std::snprintf(line, sizeof line,
		              "doubling-chain-seed: checked %s", done);
	}
	// Padded to the widest line yet, which a shorter one would leave a
	// piece of: 999.9 MB, then 1.0 GB.
	progress.width = std::max(progress.width, int(std::strlen(line)));
	std::fprintf(stderr, "\r%-*s", progress.width, line);
}

static void
erase_progress()
{
	if (progress.shown)
		std::fprintf(stderr, "\r%60s\r", "");
	progress.shown = false;
	progress.width = 0;
}

void
fail(int status, const char *format, ...)
{
	erase_progress();
	std::fprintf(stderr, "%s: %s: ", program_invocation_short_name,
	             input.name);
	va_list ap;
	va_start(ap, format);
	std::vfprintf(stderr, format, ap);
	va_end(ap);
	std::fputc('\n', stderr);
	throw Failure{status};
}

void
open_input(const char *name, const char *path)
{
	input.name = name;
	input.pos = input.end = 0;
	input.eof = false;
	input.consumed = 0;
	input.fd = path ? open(path, O_RDONLY) : 0;
	if (input.fd < 0)
		fail(2, "%s", std::strerror(errno));
	// A file's own time is just after its run started, a pipe's is now.
	struct stat st;
	if (fstat(input.fd, &st) < 0)
		fail(2, "%s", std::strerror(errno));
	input.start = S_ISREG(st.st_mode) ? lseek(input.fd, 0, SEEK_CUR) : -1;
	input.seekable = input.start >= 0;
	input.size = input.seekable ? st.st_size - input.start : -1;
	input.made = S_ISREG(st.st_mode) ? st.st_mtime : std::time(nullptr);
}

void
close_input()
{
	if (input.fd > 0)
		close(input.fd);
	input.fd = 0;
}

time_t
input_time()
{
	return input.made;
}

// Makes at least want bytes ready at input.pos, unless the input ends first;
// returns how many are ready.
static size_t
ready(size_t want)
{
	if (input.end - input.pos >= want || input.eof)
		return input.end - input.pos;
	std::memmove(input.buf, input.buf + input.pos, input.end - input.pos);
	input.consumed += input.pos;
	input.end -= input.pos;
	input.pos = 0;
	while (input.end < want && !input.eof) {
		ssize_t got = read(input.fd, input.buf + input.end,
		                   sizeof input.buf - input.end);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
			fail(2, "%s", std::strerror(errno));
		input.eof = got == 0;
		input.end += size_t(got);
	}
	if (progress.on)
		show_progress();
	return input.end;
}

// Back to the input's start, for a second pass over a regular file.
static void
rewind_input()
{
	if (lseek(input.fd, input.start, SEEK_SET) < 0)
		fail(2, "%s", std::strerror(errno));
	input.pos = input.end = 0;
	input.eof = false;
	input.consumed = 0;
}

// What a line of the input is: an edge line "v<i> v<j> <w>", its numbers
// in plain decimal; the start of one cut off by the end of the input; or
// anything else.
enum class Shape { edge, cut, bad };

// Reads the line at p, the input ending at stop, into num and moves p past
// it; on a line that is not an edge, p is left where it stops being one.
// This is the one place that knows what an edge line looks like.
static Shape
parse(const char *&p, const char *stop, long long num[3])
{
	static const char *const before[3] = {"v", " v", " "};
	for (int f = 0; f < 3; f++) {
		for (const char *b = before[f]; *b; b++, p++)
			if (p == stop || *p != *b)
				return p == stop ? Shape::cut : Shape::bad;
		if (p == stop)
			return Shape::cut;
		if (*p < '1' || *p > '9') // no sign, no leading zero
			return Shape::bad;
		long long v = 0;
		for (; p < stop && *p >= '0' && *p <= '9'; p++)
			if ((v = v * 10 + (*p - '0')) > INT_MAX)
				return Shape::bad;
		num[f] = v;
	}
	if (p == stop)
		return Shape::cut;
	if (*p != '\n')
		return Shape::bad;
	p++;
	return Shape::edge;
}

// Where the chain's order lets the next line lead: to the next step of
// source i, or to the first step of source i + 1. [lo, hi] are the counts
// that all lines so far allow: a step to d needs a count of d or more, and
// a source that ends after k steps, one below i + 2^k.
//
// The graph on 10 vertices, with [lo, hi] after each line:
//
//   v1 v2   2..max    v1 v3   3..max    v1 v5   5..max    v1 v9   9..max
//   v2 v3   9..16     v2 v4   9..16     v2 v6   9..16     v2 v10 10..16
//   v3 v4  10..16     v3 v5  10..16     v3 v7  10..16     v4 v5  10..10
//   v4 v6  10..10     ...                                 v9 v10 10..10
//
// Source 1 ends after 4 steps, so the count is below 1 + 16; source 3 ends
// after 3, so it is below 3 + 8, which v2 v10 has already made the floor.
// The graph is whole after a line i -> i + 1 that is source i's only one,
// when lo is i + 1: the count i + 1 fits every line, and on it source i
// has no second step, and vertex i + 1 no edge forward.
struct Order {
	long long i = 1, lo = 2, hi = INT_MAX;
	int steps = 0; // the lines of source i so far

	long long next_step() const
	{
		return i + (1LL << steps);
	}
	bool can_step() const
	{
		return steps < chain::max_steps && next_step() <= hi;
	}
	void step()
	{
		lo = std::max(lo, next_step());
		steps++;
	}
	bool can_move() const
	{
		return steps > 0 &&
		       std::max(lo, i + 2) <= std::min(hi, next_step() - 1);
	}
	void move()
	{
		hi = std::min(hi, next_step() - 1);
		lo = std::max(lo, i + 2);
		i++;
		steps = 1;
	}
	// A whole graph ends with the edge from n - 1 to n.
	bool whole() const
	{
		return steps == 1 && lo == i + 1;
	}
};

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

// The lines in the whole input, counted as far as limit. It starts again
// from the start of the buffer, which still holds the input's first block,
// and leaves the input read as far as it counted: it is for the messages
// of a graph that has already failed.
static long long
count_lines(long long limit)
{
	long long n = 0;
	bool open = false; // a line has begun and not ended
	input.pos = 0;
	while (n < limit && ready(1) > 0) {
		for (; input.pos < input.end && n < limit; input.pos++) {
			open = input.buf[input.pos] != '\n';
			n += !open;
		}
	}
	return n + open;
}

int
first_weights(unsigned *weights)
{
	const char *p = input.buf, *stop = input.buf + ready(sizeof input.buf);
	// These first checks stand apart from parse(): what fails them is not
	// this edge list at all, status 2, where a line that parse() or the
	// order rejects is an altered graph, status 1.
	//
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
		size_t len = std::strlen(c.magic);
		if (size_t(stop - p) >= len &&
		    std::memcmp(p, c.magic, len) == 0)
			fail(2, "it is compressed with %s: read it through %s",
			     c.format, c.reader);
	}
	if (stop - p < 7 || std::memcmp(p, "v1 v2 ", 6) != 0 || p[6] < '0' ||
	    p[6] > '9')
		fail(2, "not a doubling-chain edge list: it does not start "
		        "with \"v1 v2 <weight>\"");
	Order order;
	Shape shape = Shape::edge;
	const char *line = p; // where the last line read starts
	int found = 0;
	while (found < most_weights && p < stop) {
		long long num[3];
		line = p;
		shape = parse(p, stop, num);
		if (found == 0 && shape == Shape::bad && stop - p >= 2 &&
		    p[0] == '\r' && p[1] == '\n')
			fail(2,
			     "not a doubling-chain edge list: its first line "
			     "ends in a carriage return, as in a copy made "
			     "for Windows");
		// A line cut off by the end of the buffer, not of the input,
		// is far too long to be an edge.
		if (shape == Shape::cut && !input.eof)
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
	if (found >= fewest_weights)
		return found;
	bool cut = input.eof &&
	           std::memchr(line, '\n', size_t(stop - line)) == nullptr;
	bool can_become = cut && may_become(order, line, size_t(stop - line));
	long long n = count_lines(fewest_weights);
	if (n < fewest_weights)
		fail(2,
		     "too few lines to tell the second: it takes %d, and it "
		     "has %lld",
		     fewest_weights, n);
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
	if (!input.seekable || input.size < 2)
		return -1;
	char tail[chain::longest_line + 1];
	off_t len = std::min(off_t(sizeof tail), input.size);
	if (pread(input.fd, tail, size_t(len),
	          input.start + input.size - len) != len ||
	    tail[len - 1] != '\n')
		return -1;
	const char *p = tail + len - 1;
	while (p > tail && p[-1] != '\n')
		p--;
	long long num[3];
	if (parse(p, tail + len, num) != Shape::edge || num[1] != num[0] + 1)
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

// Compares each block of lines that emit() hands on with the input at
// its position, and moves past it when they are the same. On a difference
// it fails with the message that the line by line check gives for it, or,
// when quiet, returns false.
struct Compare {
	unsigned seed;
	bool quiet;
	long long line;         // the lines before the block
	bool line_start = true; // the block starts a line

	bool operator()(const char *want, size_t len)
	{
		size_t have = ready(len);
		const char *got = input.buf + input.pos;
		// memcmp is many times faster than a search for where the
		// difference is, which only a failure needs.
		if (have >= len && std::memcmp(got, want, len) == 0) {
			if (!quiet)
				line += lines_in(want, len);
			line_start =
			    len == 0 ? line_start : want[len - 1] == '\n';
			input.pos += len;
			return true;
		}
		if (quiet)
			return false;
		size_t k = size_t(
		    std::mismatch(got, got + std::min(have, len), want).first -
		    got);
		line += lines_in(want, k);
		if (k > 0)
			line_start = want[k - 1] == '\n';
		if (k < have)
			fail(1, "line %lld differs from the graph of second %u",
			     line + 1, seed);
		if (line_start)
			fail(1,
			     "cut short after line %lld of the graph of second "
			     "%u",
			     line, seed);
		fail(1, "cut short in line %lld of the graph of second %u",
		     line + 1, seed);
	}
};

// Compares the input from where it stands with the lines of the sources
// from first on of the graph on n vertices, as emit() makes them with
// lines, line being the lines read before. Returns true when the input is
// the rest of that graph; see Compare for a difference.
static bool
compare_rest(unsigned seed, int n, int first, chain::Lines &lines,
             long long line, bool quiet)
{
	Compare compare{seed, quiet, line};
	if (!chain::emit(n, first, lines, std::ref(compare)))
		return false;
	if (ready(1) == 0)
		return true;
	if (!quiet)
		fail(1,
		     "goes on after line %lld, the end of the graph of second "
		     "%u "
		     "on %d vertices",
		     compare.line, seed, n);
	return false;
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

// Compares the whole input with the lines that the run seeded with seed
// writes, as the run's own code builds them, and returns the count they
// make. The count is not known before the last line, so every line is
// taken as whichever of the two lines the order allows next it matches,
// until the lines so far leave one count: from there the rest is compared
// block by block with what the generator's writer makes for that count.
static int
check_lines(unsigned seed)
{
	std::srand(seed);
	chain::Lines lines;
	lines.source(1);
	Order order;
	// The line that the next step of the source would make, and the line
	// that a move to the next source would.
	char step_line[chain::longest_line + chain::over_copy];
	char move_line[chain::longest_line + chain::over_copy];
	for (long long line = 1;; line++) {
		// Source i is done and the count is known: the rest is the
		// writer's, from source i + 1.
		if (order.lo == order.hi && order.steps > 0 &&
		    !order.can_step()) {
			int n = int(order.hi);
			compare_rest(seed, n, int(order.i + 1), lines, line - 1,
			             false);
			return n;
		}
		// The steps of source i that every count still allowed has
		// are certain, and a move before them is not allowed: they are
		// made and compared in one go, as the writer does, and fail
		// as they would line by line.
		if (order.can_step() && order.next_step() <= order.lo) {
			char run[chain::max_steps * chain::longest_line +
			         chain::over_copy];
			char *r = run;
			int made = 0;
			for (;
			     order.can_step() && order.next_step() <= order.lo;
			     made++) {
				r = lines.line(r, order.steps,
				               chain::weight(std::rand()));
				order.step();
			}
			Compare compare{seed, false, line - 1};
			compare(run, size_t(r - run));
			line += made - 1;
			continue;
		}
		// No line is longer than longest_line, so with that many
		// bytes ready, or the input's end, the whole line is here.
		size_t have = input.end - input.pos;
		if (have < chain::longest_line)
			have = ready(chain::longest_line);
		if (have == 0) {
			if (order.whole())
				return int(order.i + 1);
			fail(1,
			     "cut short after line %lld of the graph of second "
			     "%u",
			     line - 1, seed);
		}
		const char *p = input.buf + input.pos;
		unsigned wt = chain::weight(std::rand());
		size_t step_len = 0, move_len = 0;
		if (order.can_step()) {
			step_len = size_t(
			    lines.line(step_line, order.steps, wt) - step_line);
			if (have >= step_len &&
			    same_line(p, step_line, step_len)) {
				order.step();
				input.pos += step_len;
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
				order.move();
				input.pos += move_len;
				continue;
			}
		}
		bool partial =
		    input.eof &&
		    ((have < step_len && !std::memcmp(p, step_line, have)) ||
		     (have < move_len && !std::memcmp(p, move_line, have)));
		if (partial)
			fail(1,
			     "cut short in line %lld of the graph of second %u",
			     line, seed);
		if (order.whole())
			fail(1,
			     "goes on after line %lld, the end of the graph of "
			     "second %u on %lld vertices",
			     line - 1, seed, order.i + 1);
		fail(1, "line %lld differs from the graph of second %u", line,
		     seed);
	}
}

int
check(unsigned seed, int n)
{
	progress.on = isatty(2);
	progress.shown = false;
	progress.next =
	    std::chrono::steady_clock::now() + std::chrono::seconds(1);
	// A regular file can be compared at once with the graph on the count
	// given, or that its last line names, block by block. Only if it is
	// not that graph is it read again, line by line, for the message.
	if (n < 0)
		n = last_count();
	// The empty graph of a count below 2 is no line at all, which the
	// line by line check does not take for a graph.
	if (n >= 0 && n < 2 && !input.seekable && ready(1) == 0) {
		erase_progress();
		return n;
	}
	if (input.seekable && n >= 0) {
		chain::Lines lines;
		std::srand(seed);
		bool same = compare_rest(seed, n, 1, lines, 0, true);
		if (same) {
			erase_progress();
			return n;
		}
		rewind_input();
	}
	int count = check_lines(seed);
	erase_progress();
	return count;
}

} // namespace graph_check
