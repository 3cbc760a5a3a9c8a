// doubling-chain: write the edge list of the doubling chain on vertices 1..n,
// each vertex joined to the ones 1, 2, 4, 8, ... places further on, one line
// "v<src> v<dst> <weight>" per edge with a weight from 1 to 999.

#include "chain/lines.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace chain = doubling_chain::chain;

namespace
{

// Writes the graph on n vertices to standard output, each weight from the
// next value of rand(), and closes standard output. Returns false, errno
// saying why, at the first write that fails, or if the close does (some
// file systems report a failed write only then): going on into a dead
// stream only wastes time. An empty graph has nothing to lose, so it
// succeeds even when standard output is unusable.
bool
write_graph(int n)
{
	// The lines are buffered by emit(); a stdio buffer as well would only
	// split every block into two writes.
	std::setvbuf(stdout, nullptr, _IONBF, 0);
	static char buf[chain::emit_room];
	chain::Lines lines;
	bool written = chain::emit(
	    n, 1, 0, n, lines, [] { return std::rand(); },
	    [](const char *b, size_t len) {
		    return std::fwrite(b, 1, len, stdout) == len;
	    },
	    buf);
	if (n < 2)
		return true;
	return written && std::fclose(stdout) == 0;
}

} // namespace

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

	// A failed write ends the run at once with a message and status 1:
	// output cut short must not pass for a success.
	if (!write_graph(n)) {
		std::fprintf(stderr, "doubling-chain: write error: %s\n",
		             std::strerror(errno));
		return 1;
	}
	return 0;
}
