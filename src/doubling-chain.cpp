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
	if (!chain::write_graph(n)) {
		std::fprintf(stderr, "doubling-chain: write error: %s\n",
		             std::strerror(errno));
		return 1;
	}
	return 0;
}
