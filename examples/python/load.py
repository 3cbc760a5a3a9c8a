#!/usr/bin/python3
"""The graph of second 1797595200 on 1000 vertices, made in memory: its
edges as NumPy arrays, then as SciPy's sparse matrix and as NetworkX's
graph, each with the shortest path from v1 to v1000."""
import networkx
import numpy
import scipy.sparse.csgraph

import doubling_chain

SECOND, N = 1797595200, 1000

source, target, weight = doubling_chain.edges(SECOND, N)
print(f"{len(weight)} edges, weighing {weight.sum(dtype=numpy.int64)}; "
      f"the first v{source[0]} v{target[0]} {weight[0]}")

matrix = doubling_chain.to_scipy(SECOND, N)
print("SciPy:", scipy.sparse.csgraph.dijkstra(matrix, indices=0)[N - 1])

graph = doubling_chain.to_networkx(SECOND, N)
print("NetworkX:", networkx.shortest_path_length(graph, 1, N, weight="weight"))
