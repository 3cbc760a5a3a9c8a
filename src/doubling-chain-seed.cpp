// doubling-chain-seed: find the second whose run of doubling-chain wrote a
// graph, and check the whole graph against that run.
//
// The weights are rand() % 999 + 1 after srand(second), so the first few
// weights pin the second: the seeds are searched with the C library's own
// srand and rand, in worker processes since rand has one state a process.
// The graph is then compared, line by line, with the lines that run writes,
// built by the generator's own code.

#include "chain.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Reads a decimal number without a sign or leading zero at *p, up to stop;
// returns -1 if there is none.
static long long
number(const char *&p, const char *stop)
{
	if (p == stop || *p < '1' || *p > '9')
		return -1;
	long long v = 0;
	for (; p < stop && *p >= '0' && *p <= '9'; p++)
		if ((v = v * 10 + (*p - '0')) > INT_MAX)
			return -1;
	return v;
}

// The weights of the first lines that are edges of a doubling chain in its
// order, "v1 v2 w" first; returns how many were found.
static int
first_weights(unsigned *w)
{
	const char *p = in.buf, *stop = in.buf + ready(sizeof in.buf);
	long long i = 1, steps = 0;
	int found = 0;
	while (found < most_weights) {
		const char *q = p;
		long long src = -1, dst = -1, wt = -1;
		if (q < stop && *q++ == 'v' && (src = number(q, stop)) > 0 &&
		    q + 1 < stop && *q++ == ' ' && *q++ == 'v' &&
		    (dst = number(q, stop)) > 0 && q < stop && *q++ == ' ')
			wt = number(q, stop);
		if (wt < 1 || wt > 999 || q == stop || *q != '\n')
			break;
		// The same source's next step, or the next source's first.
		if (src == i && steps < chain::most_lines &&
		    dst == i + (1LL << steps)) {
			steps++;
		} else if (src == i + 1 && steps > 0 && dst == i + 2) {
			i++;
			steps = 1;
		} else {
			break;
		}
		w[found++] = unsigned(wt);
		p = q + 1;
	}
	return found;
}

// The search, shared by the worker processes. The seeds are taken from
// the start down to 0, then from 2^32 - 1 down, in chunks that the
// workers claim in turn; the match first in that order wins.
static constexpr uint64_t chunk = 1 << 16;
static constexpr uint64_t chunks = (uint64_t(1) << 32) / chunk;
static constexpr uint64_t none = UINT64_MAX;

struct Search {
	std::atomic<uint64_t> next{0}, done{0}, best{none};
};

static void
search_chunks(Search &s, uint32_t start, const unsigned *w, int nw)
{
	for (;;) {
		uint64_t c = s.next.fetch_add(1);
		if (c >= chunks || c * chunk > s.best.load())
			return;
		for (uint64_t at = c * chunk; at < (c + 1) * chunk; at++) {
			std::srand(uint32_t(start - at));
			int k = 0;
			while (k < nw && chain::weight(std::rand()) == w[k])
				k++;
			if (k < nw)
				continue;
			uint64_t b = s.best.load();
			while (at < b && !s.best.compare_exchange_weak(b, at))
				;
			break;
		}
		s.done.fetch_add(1);
	}
}

static int
cores()
{
	cpu_set_t set;
	if (sched_getaffinity(0, sizeof set, &set) == 0)
		return CPU_COUNT(&set);
	long n = sysconf(_SC_NPROCESSORS_ONLN);
	return n > 0 ? int(n) : 1;
}

// Returns the seed that made the weights w, or none.
static uint64_t
search(uint32_t start, const unsigned *w, int nw)
{
	void *shared = mmap(nullptr, sizeof(Search), PROT_READ | PROT_WRITE,
	                    MAP_SHARED | MAP_ANONYMOUS, -1, 0);
	if (shared == MAP_FAILED)
		fail(2, "cannot search: %s", std::strerror(errno));
	Search *s = new (shared) Search;

	int workers = cores();
	pid_t parent = getpid();
	for (int k = 0; k < workers; k++) {
		pid_t pid = fork();
		if (pid < 0)
			fail(2, "cannot search: %s", std::strerror(errno));
		if (pid == 0) {
			// A worker must not search on for minutes after the
			// parent has gone.
			prctl(PR_SET_PDEATHSIG, SIGKILL);
			if (getppid() != parent)
				_exit(1);
			search_chunks(*s, start, w, nw);
			_exit(0);
		}
	}

	// On a terminal, say how far a long search has come.
	bool tty = isatty(2), shown = false;
	int left = workers, status, tick = 0;
	while (left > 0) {
		pid_t pid = waitpid(-1, &status, tty ? WNOHANG : 0);
		if (pid > 0) {
			if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
				fail(2, "a search process failed");
			left--;
		} else if (pid < 0 && errno != EINTR) {
			fail(2, "cannot search: %s", std::strerror(errno));
		} else if (pid == 0) {
			usleep(100000);
			if (++tick % 5 != 0)
				continue;
			std::fprintf(stderr,
			             "\rdoubling-chain-seed: searched %.0f%% "
			             "of the 2^32 seeds",
			             100.0 * double(s->done.load()) / chunks);
			shown = true;
		}
	}
	if (shown)
		std::fprintf(stderr, "\r%60s\r", "");
	uint64_t at = s->best.load();
	return at == none ? none : uint32_t(start - at);
}

// Compares the whole input with the lines that the run seeded with seed
// writes, as the run's own code builds them, and returns the count they
// make. The count is not known before the last line, so every line is
// taken as either the next step of its source or the first of the next
// source, whichever it matches, and [lo, hi] keeps the counts that every
// line so far allows.
static int
check(unsigned seed)
{
	std::srand(seed);
	chain::Lines lines;
	lines.source(1);
	long long i = 1, lo = 2, hi = INT_MAX;
	int steps = 0, most = chain::most_lines; // this source's, at most
	char a[chain::longest_line + chain::over_copy];
	char b[chain::longest_line + chain::over_copy];
	for (long long line = 1;; line++) {
		size_t have = in.end - in.pos;
		if (have < chain::longest_line)
			have = ready(chain::longest_line);
		if (have == 0) {
			// A whole graph ends with the edge from n - 1 to n.
			if (steps == 1 && lo == i + 1)
				return int(i + 1);
			fail(1,
			     "cut short after line %lld of the graph of second "
			     "%u",
			     line - 1, seed);
		}
		const char *p = in.buf + in.pos;
		unsigned wt = chain::weight(std::rand());
		size_t alen = 0, blen = 0;
		if (steps < most) {
			alen = size_t(lines.line(a, steps, wt) - a);
			if (have >= alen && std::memcmp(p, a, alen) == 0) {
				lo = std::max(lo, i + (1LL << steps));
				if (lo <= hi) {
					steps++;
					in.pos += alen;
					continue;
				}
			}
		}
		if (steps > 0) {
			hi = std::min(hi, i + (1LL << steps) - 1);
			// Every line of source i raised lo past i, and
			// lo <= hi <= INT_MAX, so i + 1 fits.
			lines.source(int(i + 1));
			blen = size_t(lines.line(b, 0, wt) - b);
			if (have >= blen && std::memcmp(p, b, blen) == 0) {
				lo = std::max(lo, i + 2);
				if (lo <= hi) {
					i++;
					most = steps;
					steps = 1;
					in.pos += blen;
					continue;
				}
			}
		}
		bool partial =
		    in.eof && ((have < alen && !std::memcmp(p, a, have)) ||
		               (have < blen && !std::memcmp(p, b, have)));
		if (partial)
			fail(1,
			     "cut short in line %lld of the graph of second %u",
			     line, seed);
		fail(1, "line %lld differs from the graph of second %u", line,
		     seed);
	}
}

int
main(int argc, char *argv[])
{
	if (argc > 2 || (argc == 2 && argv[1][0] == '-' && argv[1][1])) {
		std::fprintf(stderr, "usage: doubling-chain-seed [FILE]\n");
		return 2;
	}
	if (argc == 2 && std::strcmp(argv[1], "-") != 0) {
		input_name = argv[1];
		in.fd = open(argv[1], O_RDONLY);
		if (in.fd < 0)
			fail(2, "%s", std::strerror(errno));
	}

	// A file's own time is just after its run started; a pipe's is now.
	struct stat st;
	if (fstat(in.fd, &st) < 0)
		fail(2, "%s", std::strerror(errno));
	uint32_t start =
	    uint32_t(S_ISREG(st.st_mode) ? st.st_mtime : std::time(nullptr));

	unsigned w[most_weights];
	int nw = first_weights(w);
	if (nw == 0)
		fail(2, "not a doubling-chain edge list: it does not start "
		        "with \"v1 v2 <weight>\"");
	if (nw < fewest_weights)
		fail(2,
		     "too few edges to tell the second: it takes %d, and "
		     "it starts with %d",
		     fewest_weights, nw);

	uint64_t seed = search(start, w, nw);
	if (seed == none)
		fail(1, "no second's graph starts with its lines");
	int n = check(unsigned(seed));

	if (std::printf("%u %d\n", unsigned(seed), n) < 0 ||
	    std::fclose(stdout) != 0) {
		std::fprintf(stderr, "doubling-chain-seed: write error: %s\n",
		             std::strerror(errno));
		return 2;
	}
	return 0;
}
