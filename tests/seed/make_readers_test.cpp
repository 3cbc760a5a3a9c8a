// --make --format as each format's readers read it: SciPy's Matrix Market
// reader, NetworkX's weighted edge lists, igraph by number from wel0,
// NumPy's records of bin, and METIS's own check of its graph files, each
// where Debian has it. They must see the graph's vertices, edges and
// weights.
#include "support/seed_fixtures.h"

#include <gtest/gtest.h>

namespace
{

const std::string s = "1797595200";

// The graph on 1000 vertices in the format, made in dir.
std::string
made_in(const Scratch &dir, const std::string &format)
{
	std::string path = dir / ("g." + format);
	Result r =
	    shell_in(dir, "doubling-chain-seed --make " + s +
	                      " 1000 --format " + format + " > " + quote(path));
	EXPECT_TRUE(r.exited(0)) << r.err;
	return path;
}

// A Python program with Debian's python3, given the file; where its
// module is missing, skipped.
void
read_by(const std::string &module, const std::string &path,
        const std::string &program, const std::string &out)
{
	if (!shell("/usr/bin/python3 -c 'import " + module + "'").exited(0))
		GTEST_SKIP() << "needs Debian's python3-" << module;
	expect_run(
	    shell("/usr/bin/python3 -c " + quote(program) + " " + quote(path)),
	    0, out, "", module);
}

// The graph's 8977 edges, weights summing to 4517085; its first edge is
// v1 v2 79.
const std::string counts = "1000 8977 4517085 79\n";

TEST(MakeReaders, ScipyReadsMatrixMarket)
{
	Scratch dir;
	read_by("scipy", made_in(dir, "mtx"),
	        "import sys, scipy.io\n"
	        "m = scipy.io.mmread(sys.argv[1]).tocsr()\n"
	        "assert m.shape == (1000, 1000) and (m != m.T).nnz == 0\n"
	        "print(m.shape[0], m.nnz // 2, m.sum() // 2, m[1, 0])\n",
	        counts);
}

TEST(MakeReaders, NetworkxReadsWel)
{
	Scratch dir;
	read_by("networkx", made_in(dir, "wel"),
	        "import sys, networkx\n"
	        "g = networkx.read_weighted_edgelist(sys.argv[1], "
	        "nodetype=int)\n"
	        "assert sorted(g.nodes) == list(range(1, 1001))\n"
	        "print(g.number_of_nodes(), g.number_of_edges(),\n"
	        "      int(g.size(weight='weight')), int(g[1][2]['weight']))\n",
	        counts);
}

TEST(MakeReaders, IgraphTakesWel0ByNumber)
{
	Scratch dir;
	read_by("igraph", made_in(dir, "wel0"),
	        "import sys, igraph, numpy\n"
	        "a = numpy.loadtxt(sys.argv[1], dtype=int, ndmin=2)\n"
	        "g = igraph.Graph(n=1000, edges=a[:, :2].tolist(),\n"
	        "                 edge_attrs={'weight': a[:, 2].tolist()})\n"
	        "e = g.get_eid(0, 1)\n"
	        "print(g.vcount(), g.ecount(), sum(g.es['weight']),\n"
	        "      g.es[e]['weight'])\n",
	        counts);
}

TEST(MakeReaders, NumpyReadsBinRecords)
{
	Scratch dir;
	read_by("numpy", made_in(dir, "bin"),
	        "import sys, numpy\n"
	        "r = numpy.fromfile(sys.argv[1], dtype=[('u', '<i4'), "
	        "('v', '<i4'), ('w', '<u2')])\n"
	        "assert r['u'].min() == 1 and r['v'].max() == 1000\n"
	        "assert (r['u'] < r['v']).all()\n"
	        "print(r['v'].max(), len(r), int(r['w'].sum()), r['w'][0])\n",
	        counts);
}

TEST(MakeReaders, MetisChecksItsGraph)
{
	if (!installed("graphchk"))
		GTEST_SKIP() << "needs Debian's metis, for graphchk";
	Scratch dir;
	const std::string path = made_in(dir, "metis");
	Result r = shell("graphchk " + quote(path));
	EXPECT_NE(r.out.find("#Vertices: 1000, #Edges: 8977"),
	          std::string::npos)
	    << r.out;
	EXPECT_NE(r.out.find("The format of the graph is correct!"),
	          std::string::npos)
	    << r.out;
	// A weight that one way round is not the other's is seen.
	Result bad = shell("sed '3s/^2 79 /2 80 /' " + quote(path) +
	                   " > bad && graphchk bad");
	EXPECT_NE(bad.out.find("incorrect"), std::string::npos) << bad.out;
}

} // namespace
