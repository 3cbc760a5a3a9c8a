// Each rank makes its part of the graph in memory, on the CPUs it has;
// the ranks' weights add up to the whole graph's.
#include <doubling-chain/doubling-chain.h>

#include <algorithm>
#include <cstdio>
#include <mpi.h>
#include <thread>

int
main(int argc, char *argv[])
{
	namespace dc = doubling_chain;
	MPI_Init(&argc, &argv);
	int rank, ranks;
	MPI_Comm_rank(MPI_COMM_WORLD, &rank);
	MPI_Comm_size(MPI_COMM_WORLD, &ranks);

	// The ranks on this machine share its CPUs.
	MPI_Comm here;
	MPI_Comm_split_type(MPI_COMM_WORLD, MPI_COMM_TYPE_SHARED, rank,
	                    MPI_INFO_NULL, &here);
	int neighbours;
	MPI_Comm_size(here, &neighbours);
	dc::Settings settings;
	settings.threads =
	    std::max(1, int(std::thread::hardware_concurrency()) / neighbours);

	const uint32_t second = 1797595200;
	const int32_t n = 100000;
	dc::Edges e =
	    dc::edges(second, dc::part_of(n, rank + 1, ranks), settings);
	long long mine[2] = {(long long)e.weight.size(), 0}, all[2];
	for (uint16_t w : e.weight)
		mine[1] += w;
	MPI_Reduce(mine, all, 2, MPI_LONG_LONG, MPI_SUM, 0, MPI_COMM_WORLD);

	if (rank == 0) {
		dc::Edges whole = dc::edges(second, dc::part_of(n));
		long long weight = 0;
		for (uint16_t w : whole.weight)
			weight += w;
		std::printf("%d parts: %lld edges, weight %lld; the whole: %zu "
		            "edges, weight %lld\n",
		            ranks, all[0], all[1], whole.weight.size(), weight);
	}
	MPI_Comm_free(&here);
	MPI_Finalize();
}
