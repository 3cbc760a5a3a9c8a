// Searches that cover much or all of the 2^32 seeds: seconds of every core.
#include "seed_fixtures.h"

#include <gtest/gtest.h>

namespace
{

TEST(SeedSpace, FindsGraphsCopiedToday)
{
	for (unsigned second : {1234567890u, 4000000000u, 2u}) {
		Scratch dir;
		std::string path =
		    graph_file(dir, expected(1000, second), time(nullptr));
		expect_found(path, std::to_string(second) + " 1000", 300);
	}
}

// Where the answer comes late in the search's order: after a seed that
// draws the same first four weights (1797168269 is met long before
// 1797453424), and as the very last seed, one above the start.
TEST(SeedSpace, AnswersLateInTheOrder)
{
	const struct {
		unsigned second;
		time_t mtime;
	} cases[] = {
	    {1797453424u, 1797169269},
	    {fixture_second, fixture_second - 86401},
	};
	for (auto &c : cases) {
		Scratch dir;
		std::string path =
		    graph_file(dir, expected(1000, c.second), c.mtime);
		Result r = seed({path}, "/dev/null", 300);
		EXPECT_TRUE(r.exited(0)) << c.second << " " << r.err;
		EXPECT_EQ(r.out, std::to_string(c.second) + " 1000\n");
		EXPECT_EQ(r.err, "");
	}
}

// The graph of the fixture second with line k's weight changed (line 1's
// 79 made 80).
std::string
weight_changed(size_t k)
{
	std::vector<std::string> v = lines(expected(1000, fixture_second));
	v[k - 1] = other_weight(v[k - 1]);
	return joined(v);
}

const std::string no_second = ": no second from 0 to 4294967295 draws the "
                              "weights of its first 4 lines";

// One of the first 16 weights changed: no second draws them all, so the
// search of the whole space is followed by one for the first four alone.
// Where those still tell the second, the check says which line differs;
// where one of them is changed too, no second wrote the graph.
TEST(SeedSpace, WeightsChangedInTheFirstLines)
{
	const struct {
		size_t line;
		std::string says;
	} cases[] = {
	    {1, no_second},
	    {4, no_second},
	    {5, ": line 5 differs from the graph of second 1797595200"},
	    {10, ": line 10 differs from the graph of second 1797595200"},
	    {16, ": line 16 differs from the graph of second 1797595200"},
	};
	for (auto &c : cases) {
		Scratch dir;
		std::string path =
		    graph_file(dir, weight_changed(c.line), fixture_time);
		Result r = seed({path}, "/dev/null", 300);
		EXPECT_TRUE(r.exited(1)) << c.line << " " << r.err;
		EXPECT_EQ(r.out, "") << c.line;
		EXPECT_EQ(r.err,
		          "doubling-chain-seed: " + path + c.says + "\n");
	}
}

// With standard error a terminal, and standard output not, a search that
// takes seconds (held to two CPUs) says how far it has come, then clears
// the line before its message.
TEST(SeedSpace, ProgressOnATerminal)
{
	Scratch dir;
	std::string path = graph_file(dir, weight_changed(1), fixture_time);
	Options opt;
	opt.program = DOUBLING_CHAIN_SEED;
	opt.args = {path};
	opt.out_to = dir / "answer";
	opt.err_on_terminal = true;
	opt.cpus = 2;
	opt.timeout_seconds = 300;
	Result r = run(opt);
	EXPECT_TRUE(r.exited(1)) << r.err;
	EXPECT_EQ(r.out, "");
	const std::string shown = "\rdoubling-chain-seed: searched ";
	size_t at = r.err.find(shown);
	ASSERT_NE(at, std::string::npos) << r.err;
	EXPECT_NE(r.err.find("% of the 2^32 seeds", at), std::string::npos)
	    << r.err;
	// The terminal ends each line with a carriage return too.
	const std::string end = "\r" + std::string(60, ' ') + "\r" +
	                        "doubling-chain-seed: " + path + no_second +
	                        "\r\n";
	ASSERT_GE(r.err.size(), end.size()) << r.err;
	EXPECT_EQ(r.err.substr(r.err.size() - end.size()), end) << r.err;
}

} // namespace
