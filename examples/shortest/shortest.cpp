// The graph of a second in memory, and the lightest edge out of vertex 1.
// Built by the CMakeLists.txt beside it, through find_package, or alone
// through pkg-config, as the README shows.
#include <doubling-chain/doubling-chain.h>

#include <cstdio>

int
main()
{
	namespace dc = doubling_chain;
	dc::Edges e = dc::edges(1797595200, dc::part_of(1000));
	size_t best = 0;
	for (size_t k = 0; k < e.source.size() && e.source[k] == 1; k++)
		if (e.weight[k] < e.weight[best])
			best = k;
	std::printf("%zu edges; from v1 the lightest goes to v%d, weight %d\n",
	            e.source.size(), e.target[best], e.weight[best]);
}
