// doubling-chain-seed: find the second whose run of doubling-chain wrote a
// graph, and check the whole graph against that run.
//
// The weights are rand() % 999 + 1 after srand(second), so the first few
// weights pin the second. A model of the C library's rand() tries the
// seeds, a few nanoseconds each, in a thread per CPU; the library's own
// srand and rand confirm what it finds, and search instead where the
// model does not draw what they draw. The graph is then compared, line by
// line, with the lines that run writes, built by the generator's own code.

#include "chain.h"
#if DOUBLING_CHAIN_SEED_MODEL
#include "rand-model.h"
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <getopt.h>
#include <memory>
#include <mutex>
#include <sched.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

// The first lines' weights that the search compares: four are the fewest
// that hold more than the seed's 32 bits (log2 999 is about 9.96), and
// more make a chance match vanishingly rare at no cost, as nearly every
// seed is rejected at the first weight.
static constexpr int fewest_weights = 4;
static constexpr int most_weights = 16;

static const char *input_name = "standard input";

// A message about the input on standard error, then the exit: status 1
// when the graph is not what its second wrote, 2 when it cannot be told.
[[noreturn]] static void
fail(int status, const char *format, ...)
{
	std::fprintf(stderr, "doubling-chain-seed: %s: ", input_name);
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
} in;

// Makes at least want bytes ready at in.pos, unless the input ends first;
// returns how many are ready.
static size_t
ready(size_t want)
{
	if (in.end - in.pos >= want || in.eof)
		return in.end - in.pos;
	std::memmove(in.buf, in.buf + in.pos, in.end - in.pos);
	in.end -= in.pos;
	in.pos = 0;
	while (in.end < want && !in.eof) {
		ssize_t got =
		    read(in.fd, in.buf + in.end, sizeof in.buf - in.end);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
			fail(2, "%s", std::strerror(errno));
		in.eof = got == 0;
		in.end += size_t(got);
	}
	return in.end;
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
struct Order {
	long long i = 1, lo = 2, hi = INT_MAX;
	int steps = 0; // the lines of source i so far

	long long next_step() const
	{
		return i + (1LL << steps);
	}
	bool can_step() const
	{
		return steps < chain::most_lines && next_step() <= hi;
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

// The lines in the whole input, counted as far as most.
static long long
count_lines(long long most)
{
	long long n = 0;
	bool open = false; // a line has begun and not ended
	in.pos = 0;
	while (n < most && ready(1) > 0) {
		for (; in.pos < in.end && n < most; in.pos++) {
			open = in.buf[in.pos] != '\n';
			n += !open;
		}
	}
	return n + open;
}

// The weights of the first lines, as many as the search can use. A graph
// that already stops being any second's before the search can tell the
// second, or that cannot tell it, ends the run here.
static int
first_weights(unsigned *w)
{
	const char *p = in.buf, *stop = in.buf + ready(sizeof in.buf);
	static const struct {
		const char *magic, *format, *reader;
	} packed[] = {
	    {"\x1f\x8b", "gzip", "zcat"},
	    {"BZh", "bzip2", "bzcat"},
	    {"\xfd"
	     "7zXZ",
	     "xz", "xzcat"},
	    {"\x28\xb5\x2f\xfd", "zstd", "zstdcat"},
	};
	for (const auto &c : packed)
		if (size_t(stop - p) >= std::strlen(c.magic) &&
		    std::memcmp(p, c.magic, std::strlen(c.magic)) == 0)
			fail(2, "it is compressed with %s: read it through %s",
			     c.format, c.reader);
	if (stop - p < 7 || std::memcmp(p, "v1 v2 ", 6) != 0 || p[6] < '0' ||
	    p[6] > '9')
		fail(2, "not a doubling-chain edge list: it does not start "
		        "with \"v1 v2 <weight>\"");
	Order order;
	Shape shape = Shape::edge;
	int found = 0;
	while (found < most_weights && p < stop) {
		long long num[3];
		shape = parse(p, stop, num);
		if (found == 0 && shape == Shape::bad && stop - p >= 2 &&
		    p[0] == '\r' && p[1] == '\n')
			fail(2,
			     "not a doubling-chain edge list: its first line "
			     "ends in a carriage return, as in a copy made "
			     "for Windows");
		// A line cut off by the end of the buffer, not of the input,
		// is far too long to be an edge.
		if (shape == Shape::cut && !in.eof)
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
		w[found++] = unsigned(num[2]);
	}
	if (found >= fewest_weights)
		return found;
	long long n = count_lines(fewest_weights);
	if (n < fewest_weights)
		fail(2,
		     "too few lines to tell the second: it takes %d, and it "
		     "has %lld",
		     fewest_weights, n);
	if (shape == Shape::cut)
		fail(1, "cut short in line %d, before its second can be told",
		     found + 1);
	fail(1, "line %d differs from every second's graph", found + 1);
}

// The search covers the seeds from start down to 0, then from 2^32 - 1
// down to start + 1: the first seed in that order whose first weights are
// w wins. A seed's place in the order is start - seed, modulo 2^32. The
// threads claim the seeds in that order in pieces, each within one block
// of 65536 aligned seeds (the start's block makes two pieces, the first
// and the last).
static constexpr uint32_t piece = 1 << 16;
static constexpr uint32_t pieces = uint32_t((uint64_t(1) << 32) / piece + 1);
static constexpr uint64_t none = UINT64_MAX;

struct Search {
	uint32_t start;
	const unsigned *w;
	int nw;
	std::atomic<uint32_t> next{0}, done{0};
	std::atomic<uint64_t> best{none}; // the place of the best seed yet
	std::mutex library;               // rand() has one state a process
	std::mutex m;
	std::condition_variable over;
	int running = 0; // threads searching, under m

	uint64_t place(uint32_t seed) const
	{
		return uint32_t(start - seed);
	}

	// The seeds of piece p: count of them, from the one returned down.
	uint32_t seeds(uint32_t p, uint32_t &count) const
	{
		uint32_t base = start & ~(piece - 1);
		if (p == 0) {
			count = start - base + 1;
			return start;
		}
		uint32_t top = base - (p - 1) * piece - 1;
		count = p == pieces - 1 ? top - start : piece;
		return top;
	}

	// Keeps the seed if it comes before the best so far.
	void take(uint32_t seed)
	{
		uint64_t at = place(seed), b = best.load();
		while (at < b && !best.compare_exchange_weak(b, at))
			;
	}
};

// Whether the C library's own srand and rand draw the weights w after
// seed; the caller holds the library's lock.
static bool
library_draws(uint32_t seed, const unsigned *w, int nw)
{
	std::srand(seed);
	for (int k = 0; k < nw; k++)
		if (chain::weight(std::rand()) != w[k])
			return false;
	return true;
}

// Seed by seed with the C library, in one thread: the first seed found
// is the first in the order.
static void
search_library(Search &s)
{
	std::lock_guard<std::mutex> lock(s.library);
	uint32_t p, count;
	while ((p = s.next++) < pieces) {
		uint32_t top = s.seeds(p, count);
		for (uint32_t k = 0; k < count; k++) {
			if (library_draws(top - k, s.w, s.nw)) {
				s.take(top - k);
				return;
			}
		}
		s.done++;
	}
}

#if DOUBLING_CHAIN_SEED_MODEL
static_assert(most_weights <= rand_model::most);

// Whether the model draws what this C library draws, on the seeds where
// glibc's seeding changes course (0, 2^31 - 1 and 2^31, the ends) and on
// runs of seeds across them.
static bool
model_agrees()
{
	const uint32_t tops[] = {63, 2147483647u + 32, 4294967295u};
	uint32_t out[64];
	for (uint32_t top : tops) {
		rand_model::first_outputs(top, 64, out);
		for (uint32_t k = 0; k < 64; k++) {
			std::srand(top - k);
			if (uint32_t(std::rand()) != out[k])
				return false;
		}
	}
	const uint32_t seeds[] = {0,           1,           2,
	                          2147483646u, 2147483647u, 2147483648u,
	                          4294967295u, 1234567890u};
	for (uint32_t seed : seeds) {
		std::srand(seed);
		for (int k = 0; k < rand_model::most; k++)
			if (uint32_t(std::rand()) !=
			    rand_model::output(seed, k))
				return false;
	}
	return true;
}

// The model proposes; only the C library's own srand and rand decide.
static void
propose(Search &s, uint32_t seed)
{
	for (int k = 1; k < s.nw; k++)
		if (chain::weight(rand_model::output(seed, k)) != s.w[k])
			return;
	std::lock_guard<std::mutex> lock(s.library);
	if (library_draws(seed, s.w, s.nw))
		s.take(seed);
}

static void
search_model(Search &s)
{
	// Not a vector: zeroing it would cost more than a short search.
	std::unique_ptr<uint32_t[]> out(new uint32_t[piece]);
	const uint32_t want = s.w[0] - 1; // rand() % 999
	uint32_t p, count;
	while ((p = s.next++) < pieces) {
		uint32_t top = s.seeds(p, count);
		// Pieces are claimed in order: once one comes after the best
		// seed, all the rest do.
		if (s.place(top) > s.best.load())
			break;
		rand_model::first_outputs(top, count, out.get());
		// Nearly every seed fails on its first weight; a quick pass
		// over a block tells whether any passes.
		for (uint32_t b = 0; b < count; b += 64) {
			uint32_t end = std::min(count, b + 64);
			bool any = false;
			for (uint32_t k = b; k < end; k++)
				any |= out[k] % 999 == want;
			for (uint32_t k = b; any && k < end; k++)
				if (out[k] % 999 == want)
					propose(s, top - k);
		}
		s.done++;
	}
}
#else
static bool
model_agrees()
{
	return false;
}
static void
search_model(Search &)
{
}
#endif

// The CPUs this process may run on.
static int
cpus()
{
#ifdef CPU_COUNT
	cpu_set_t set;
	if (sched_getaffinity(0, sizeof set, &set) == 0)
		return CPU_COUNT(&set);
#endif
	unsigned n = std::thread::hardware_concurrency();
	return n > 0 ? int(n) : 1;
}

// Returns the seed that made the weights w, or none. The model searches in
// a thread per CPU; where it does not draw what this C library draws, the
// library searches, in one thread.
static uint64_t
search(uint32_t start, const unsigned *w, int nw)
{
	Search s;
	s.start = start;
	s.w = w;
	s.nw = nw;
	bool model = model_agrees();
	void (*work)(Search &) = model ? search_model : search_library;
	auto run = [&s, work] {
		work(s);
		std::lock_guard<std::mutex> lock(s.m);
		if (--s.running == 0)
			s.over.notify_all();
	};
	std::vector<std::thread> threads;
	for (int k = model ? cpus() : 1; k > 0; k--) {
		std::lock_guard<std::mutex> lock(s.m);
		s.running++;
		try {
			threads.emplace_back(run);
		} catch (const std::system_error &) {
			s.running--;
			break;
		}
	}

	if (threads.empty()) {
		work(s); // no thread could start: search in this one
	} else {
		// On a terminal, say how far a search that takes a while has
		// come; a short one is over before anything is shown.
		std::unique_lock<std::mutex> lock(s.m);
		auto over = [&s] { return s.running == 0; };
		bool shown = false;
		if (!isatty(2)) {
			s.over.wait(lock, over);
		} else {
			auto at = std::chrono::steady_clock::now();
			at += std::chrono::seconds(1);
			while (!s.over.wait_until(lock, at, over)) {
				std::fprintf(stderr,
				             "\rdoubling-chain-seed: searched "
				             "%.0f%% of the 2^32 seeds",
				             100.0 * s.done.load() / pieces);
				shown = true;
				at += std::chrono::milliseconds(500);
			}
		}
		if (shown)
			std::fprintf(stderr, "\r%60s\r", "");
	}
	for (std::thread &t : threads)
		t.join();
	uint64_t at = s.best.load();
	return at == none ? none : uint32_t(start - at);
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
	char a[chain::longest_line + chain::over_copy];
	char b[chain::longest_line + chain::over_copy];
	for (long long line = 1;; line++) {
		size_t have = in.end - in.pos;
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
		const char *p = in.buf + in.pos;
		unsigned wt = chain::weight(std::rand());
		size_t alen = 0, blen = 0;
		if (order.can_step()) {
			alen = size_t(lines.line(a, order.steps, wt) - a);
			if (have >= alen && std::memcmp(p, a, alen) == 0) {
				order.step();
				in.pos += alen;
				continue;
			}
		}
		if (order.can_move()) {
			// can_move holds i + 2 within the count, so in int.
			lines.source(int(order.i + 1));
			blen = size_t(lines.line(b, 0, wt) - b);
			if (have >= blen && std::memcmp(p, b, blen) == 0) {
				order.move();
				in.pos += blen;
				continue;
			}
		}
		bool partial =
		    in.eof && ((have < alen && !std::memcmp(p, a, have)) ||
		               (have < blen && !std::memcmp(p, b, have)));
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

static const char usage[] = "usage: doubling-chain-seed [FILE]\n"
                            "       doubling-chain-seed --make SECOND N\n";

// Status 2 too, as for any other trouble of the tool's own.
[[noreturn]] static void
write_error()
{
	std::fprintf(stderr, "doubling-chain-seed: write error: %s\n",
	             std::strerror(errno));
	std::exit(2);
}

[[noreturn]] static void
bad_usage(const char *format, ...)
{
	std::fprintf(stderr, "doubling-chain-seed: ");
	va_list ap;
	va_start(ap, format);
	std::vfprintf(stderr, format, ap);
	va_end(ap);
	std::fputc('\n', stderr);
	std::exit(2);
}

// The operand as a plain decimal number up to most, or the usage error.
static uint64_t
number(const char *what, const char *s, uint64_t most)
{
	uint64_t v = 0;
	const char *p = s;
	for (; *p >= '0' && *p <= '9' && v <= most; p++)
		v = v * 10 + unsigned(*p - '0');
	if (p == s || *p || v > most)
		bad_usage("%s must be a whole number from 0 to %llu, not "
		          "\"%s\"",
		          what, (unsigned long long)most, s);
	return v;
}

// Standard output closed, its last write checked: a lost answer must not
// pass for a success.
static int
closed_out()
{
	if (std::fclose(stdout) == 0)
		return 0;
	write_error();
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
		write_error();
	return 0;
}

int
main(int argc, char *argv[])
{
	static const struct option options[] = {
	    {"make", no_argument, nullptr, 'm'},
	    {"help", no_argument, nullptr, 'h'},
	    {"version", no_argument, nullptr, 'V'},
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
			std::printf(
			    "%s"
			    "Tell the second whose run of doubling-chain wrote "
			    "the graph in FILE\n"
			    "(standard input if FILE is absent or -), check "
			    "every byte of it, and\n"
			    "print the second and the vertex count.\n"
			    "With --make, write the graph that doubling-chain "
			    "N writes when it\n"
			    "starts in SECOND.\n"
			    "\n"
			    "  -m, --make     make the graph of SECOND on N "
			    "vertices again\n"
			    "  -h, --help     show this help and exit\n"
			    "      --version  show the version and exit\n"
			    "\n"
			    "Exit status: 0 when the graph is whole, 1 when it "
			    "is not what its\n"
			    "second wrote, 2 when its second cannot be told or "
			    "on trouble.\n"
			    "See doubling-chain-seed(1).\n",
			    usage);
			return closed_out();
		case 'V':
			std::printf("doubling-chain-seed %s\n", VERSION);
			return closed_out();
		default: // getopt has said what is wrong
			std::fputs(usage, stderr);
			return 2;
		}
	}
	argv += optind;
	argc -= optind;
	if (making) {
		if (argc < 2)
			bad_usage("--make needs SECOND and N");
		if (argc > 2)
			bad_usage("extra operand \"%s\"", argv[2]);
		return make(argv[0], argv[1]);
	}
	if (argc > 1)
		bad_usage("extra operand \"%s\"", argv[1]);
	if (argc == 1 && std::strcmp(argv[0], "-") != 0) {
		input_name = argv[0];
		in.fd = open(argv[0], O_RDONLY);
		if (in.fd < 0)
			fail(2, "%s", std::strerror(errno));
	}

	// A file's own time is just after its run started, a pipe's is now;
	// the search starts a day above, for a file time or clock a little
	// behind the run's.
	struct stat st;
	if (fstat(in.fd, &st) < 0)
		fail(2, "%s", std::strerror(errno));
	time_t made = S_ISREG(st.st_mode) ? st.st_mtime : std::time(nullptr);
	uint32_t start = uint32_t(made) + 86400;

	unsigned w[most_weights];
	int nw = first_weights(w);
	uint64_t seed = search(start, w, nw);
	if (seed == none)
		fail(1,
		     "no second from 0 to 4294967295 draws the weights of its "
		     "first %d lines",
		     nw);
	int n = check(unsigned(seed));

	if (std::printf("%u %d\n", unsigned(seed), n) < 0)
		write_error();
	return closed_out();
}
