// doubling-chain: write the edge list of the doubling chain on vertices 1..n,
// each vertex joined to the ones 1, 2, 4, 8, ... places further on, one line
// "v<src> v<dst> <weight>" per edge with a weight from 1 to 999.

#include "chain.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Output leaves in blocks of this size, one write(2) each.
static constexpr size_t block = 1 << 16;

// A block is handed on only between source vertices, so the buffer must
// hold one more source's lines past it.
static constexpr size_t slack = 1024;
static_assert(slack >=
              chain::most_lines * chain::longest_line + chain::over_copy);

// Static, not on the stack, where a small stack limit would kill the run.
static char buf[block + slack];

// A failed write ends the run at once with a message and status 1:
// generating on into a dead stream only wastes time, and output cut short
// must not pass for a success. Standard output has no stdio buffer, so
// exit has nothing left to flush and makes the same system calls as
// _Exit; the plain exit is the one a reader expects.
[[noreturn]] static void
write_error()
{
	std::fprintf(stderr, "doubling-chain: write error: %s\n",
	             std::strerror(errno));
	std::exit(1);
}

static void
put(const char *s, size_t len)
{
	if (std::fwrite(s, 1, len, stdout) != len)
		write_error();
}

int
main(int argc, char *argv[])
{
	int n = 10;

	std::srand(static_cast<unsigned>(std::time(nullptr)));
	if (argc == 2) {
		// Read as atoi does, but saturate: atoi is undefined out of
		// range, and glibc's turns "4294967306" into 10.
		long v = std::strtol(argv[1], nullptr, 10);
		n = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
	}

	// The program buffers its own output; a stdio buffer as well would
	// only split every block into two writes.
	std::setvbuf(stdout, nullptr, _IONBF, 0);

	chain::Lines lines;
	char *p = buf;
	// The step is 64-bit so that counts above 2^30 neither overflow nor
	// end early; i stops short of n because vertex n has no edge forward,
	// and so i++ never passes INT_MAX.
	for (int i = 1; i < n; i++) {
		lines.source(i);
		int k = 0;
		for (long long delta = 1; i + delta <= n; delta *= 2, k++)
			p = lines.line(p, k, chain::weight(std::rand()));
		if (size_t(p - buf) >= block) {
			put(buf, block);
			size_t rest = size_t(p - buf) - block;
			std::memcpy(buf, buf + block, rest);
			p = buf + rest;
		}
	}
	// Closing can fail too (some file systems report a failed write only
	// then). An empty graph has nothing to lose, so it succeeds even when
	// standard output is unusable.
	if (n >= 2) {
		put(buf, size_t(p - buf));
		if (std::fclose(stdout) != 0)
			write_error();
	}
	return 0;
}
