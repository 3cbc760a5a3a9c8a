// doubling-chain: write the edge list of the doubling chain on vertices 1..n,
// each vertex joined to the ones 1, 2, 4, 8, ... places further on, one line
// "v<src> v<dst> <weight>" per edge with a weight from 1 to 999.

#include <charconv>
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
		// range, and glibc's wraps "4294967306" round to 10.
		long v = std::strtol(argv[1], nullptr, 10);
		n = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
	}

	// The step and the sum are 64-bit so that counts above 2^30 neither
	// overflow nor end early; i stops short of n because vertex n has no
	// edge forward, and so i++ never passes INT_MAX.
	for (int i = 1; i < n; i++) {
		for (long long delta = 1; i + delta <= n; delta *= 2) {
			long long dst = i + delta;
			unsigned wt = unsigned(std::rand()) % 999 + 1;
			// 34 bytes at most: "v", 10 digits, " v", 10, " ", 3,
			// "\n".
			char line[48], *p = line, *end = line + 40;
			*p++ = 'v';
			p = std::to_chars(p, end, i).ptr;
			*p++ = ' ';
			*p++ = 'v';
			p = std::to_chars(p, end, dst).ptr;
			*p++ = ' ';
			p = std::to_chars(p, end, wt).ptr;
			*p++ = '\n';
			std::fwrite(line, 1, size_t(p - line), stdout);
		}
	}
	return 0;
}
