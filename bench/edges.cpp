// The C++ call that doubling_chain.edges() makes from Python, timed alone:
// bench-edges SECOND N prints the seconds that edges() took to make the
// arrays of the graph on every CPU, their allocation included, and their
// length.
#include <doubling-chain/doubling-chain.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int
main(int argc, char **argv)
{
	if (argc != 3) {
		std::fprintf(stderr, "usage: bench-edges SECOND N\n");
		return 2;
	}
	auto second = uint32_t(std::strtoul(argv[1], nullptr, 10));
	auto n = int32_t(std::atoi(argv[2]));
	auto start = std::chrono::steady_clock::now();
	doubling_chain::Edges e =
	    doubling_chain::edges(second, doubling_chain::part_of(n));
	std::chrono::duration<double> took =
	    std::chrono::steady_clock::now() - start;
	std::printf("%.6f %zu\n", took.count(), e.source.size());
}
