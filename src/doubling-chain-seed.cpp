// doubling-chain-seed: find the second whose run of doubling-chain wrote a
// graph, and check the whole graph against that run; or make the graph of
// a given second again.
//
// The weights are rand() % 999 + 1 after srand(second), so the first few
// weights pin the second: this file reads them, seed-search.cpp finds the
// seed that draws them. The graph is then compared, line by line, with the
// lines that run writes, built by the generator's own code.

#include "chain.h"
#include "seed-search.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <err.h>
#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

// The first lines' weights that the search compares: four are the fewest
// that hold more than the seed's 32 bits (log2 999 is about 9.96), and
// more make a chance match vanishingly rare at no cost, as nearly every
// seed is rejected at the first weight.
static constexpr int fewest_weights = 4;
static constexpr int most_weights = seed_search::max_weights;

static const char *input_name = "standard input";

static constexpr uint32_t seconds_a_day = 86400;

// One line on standard error about the input, then the exit: status 1
// when the graph is not what its second wrote, 2 when it cannot be told.
// The tool's own troubles go through err(3) instead.
[[noreturn]] __attribute__((format(printf, 2, 3))) static void
fail(int status, const char *format, ...)
{
	std::fprintf(stderr, "%s: %s: ", program_invocation_short_name,
	             input_name);
	va_list ap;
	va_start(ap, format);
	std::vfprintf(stderr, format, ap);
	va_end(ap);
	std::fputc('\n', stderr);
	std::exit(status);
}

// The graph, read in blocks; the first block stays in place until the
// search has taken the first lines' weights from it.
static struct {
	int fd = 0;
	char buf[1 << 16];
	size_t pos = 0, end = 0;
	bool eof = false;
} input;

// Makes at least want bytes ready at input.pos, unless the input ends first;
// returns how many are ready.
static size_t
ready(size_t want)
{
	if (input.end - input.pos >= want || input.eof)
		return input.end - input.pos;
	std::memmove(input.buf, input.buf + input.pos, input.end - input.pos);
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
	return input.end;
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

// The weights of the first lines, as many as the search can use. A graph
// that already stops being any second's before the search can tell the
// second, or that cannot tell it, ends the run here.
static int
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

// Compares the whole input with the lines that the run seeded with seed
// writes, as the run's own code builds them, and returns the count they
// make. The count is not known before the last line, so every line is
// taken as whichever of the two lines the order allows next it matches.
static int
check(unsigned seed)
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
			    std::memcmp(p, step_line, step_len) == 0) {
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
			    std::memcmp(p, move_line, move_len) == 0) {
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

// Standard output closed, its last write checked: a lost answer must not
// pass for a success.
static int
close_stdout()
{
	if (std::fclose(stdout) != 0)
		err(2, "write error");
	return 0;
}

// The usage, and with status 0 the help, on standard output; else the
// usage alone on standard error, after getopt's or our own message.
[[noreturn]] static void
usage(int status)
{
	FILE *to = status == 0 ? stdout : stderr;
	std::fputs("usage: doubling-chain-seed [FILE]\n"
	           "       doubling-chain-seed --make SECOND N\n"
	           "       doubling-chain-seed --help | --version\n",
	           to);
	if (status == 0) {
		std::fputs(
		    "Tell the second whose run of doubling-chain wrote the "
		    "graph in FILE\n"
		    "(standard input if FILE is absent or -), check every "
		    "byte of it, and\n"
		    "print the second and the vertex count.\n"
		    "With --make, write the graph that doubling-chain N "
		    "writes when it\n"
		    "starts in SECOND.\n"
		    "\n"
		    "  -m, --make     make the graph of SECOND on N vertices "
		    "again\n"
		    "  -h, --help     show this help and exit\n"
		    "      --version  show the version and exit\n"
		    "\n"
		    "Exit status: 0 when the graph is whole, 1 when it is not "
		    "what its\n"
		    "second wrote, 2 when its second cannot be told or on "
		    "trouble.\n"
		    "See doubling-chain-seed(1).\n",
		    stdout);
		close_stdout();
	}
	std::exit(status);
}

// The operand as a plain decimal number up to most: from_chars takes no
// sign, space or prefix, and says when the digits pass 2^64.
static uint64_t
number(const char *what, const char *s, uint64_t most)
{
	const char *end = s + std::strlen(s);
	uint64_t v = 0;
	auto [p, ec] = std::from_chars(s, end, v);
	if (ec != std::errc() || p != end || v > most)
		errx(2, "%s must be a whole number from 0 to %llu, not \"%s\"",
		     what, (unsigned long long)most, s);
	return v;
}

// Writes the graph that doubling-chain n writes when it starts in second,
// with the generator's own code.
static int
make(const char *second, const char *count)
{
	unsigned seed = unsigned(number("SECOND", second, UINT32_MAX));
	int n = int(number("N", count, INT_MAX));
	std::srand(seed);
	if (!chain::write_graph(n))
		err(2, "write error");
	return 0;
}

int
main(int argc, char *argv[])
{
	enum { version = 1000 }; // --version has no short form
	static const struct option options[] = {
	    {"make", no_argument, nullptr, 'm'},
	    {"help", no_argument, nullptr, 'h'},
	    {"version", no_argument, nullptr, version},
	    {nullptr, 0, nullptr, 0},
	};
	bool making = false;
	int c;
	while ((c = getopt_long(argc, argv, "mh", options, nullptr)) != -1) {
		switch (c) {
		case 'm':
			making = true;
			break;
		case 'h':
			usage(0);
		case version:
			std::printf("doubling-chain-seed %s\n", VERSION);
			return close_stdout();
		default: // getopt has said what is wrong
			usage(2);
		}
	}
	argv += optind;
	argc -= optind;
	if (making) {
		if (argc < 2)
			errx(2, "--make needs SECOND and N");
		if (argc > 2)
			errx(2, "extra operand \"%s\"", argv[2]);
		return make(argv[0], argv[1]);
	}
	if (argc > 1)
		errx(2, "extra operand \"%s\"", argv[1]);
	if (argc == 1 && std::strcmp(argv[0], "-") != 0) {
		input_name = argv[0];
		input.fd = open(argv[0], O_RDONLY);
		if (input.fd < 0)
			fail(2, "%s", std::strerror(errno));
	}

	// A file's own time is just after its run started, a pipe's is now;
	// the search starts a day above, for a file time or clock a little
	// behind the run's.
	struct stat st;
	if (fstat(input.fd, &st) < 0)
		fail(2, "%s", std::strerror(errno));
	time_t made = S_ISREG(st.st_mode) ? st.st_mtime : std::time(nullptr);
	uint32_t start = uint32_t(made) + seconds_a_day;

	unsigned weights[most_weights];
	int count = first_weights(weights);
	std::optional<uint32_t> seed =
	    seed_search::search(start, weights, count);
	if (!seed)
		fail(1,
		     "no second from 0 to 4294967295 draws the weights of its "
		     "first %d lines",
		     count);
	int n = check(*seed);

	if (std::printf("%u %d\n", unsigned(*seed), n) < 0)
		err(2, "write error");
	return close_stdout();
}
