// One of the first 16 weights changed, or a line among them lost: no seed
// draws them all, so the search goes to the end of its pass and answers
// with the first seed that draws the first four. Where they still tell the
// second, the check says which line differs; where one of them is changed
// too, no second wrote the graph. The messages hold however far the search
// goes, so the tool that searches the first 2^20 seeds of its order says
// them in milliseconds, by the model and by the C library's own rand().
#include "support/seed_fixtures.h"

#include <gtest/gtest.h>
#include <map>

namespace
{

const std::string no_second = "no second from 0 to 4294967295 draws the "
                              "weights of its first 4 lines";

// The weight of an edge line.
std::string
weight_of(const std::string &line)
{
	return line.substr(line.rfind(' ') + 1);
}

struct Changed {
	size_t line;
	bool lost, told, or_move;
};

// Each row is a test with the C library's rand() and one with another;
// the graph that the tool makes under each is made once for the rows.
class SeedFirstWeights : public testing::TestWithParam<Changed>
{
      protected:
	// The graph of the fixture second on 1000 vertices, made by the
	// tool with the libraries preloaded.
	static const Result &graph_made(const std::string &preload)
	{
		static std::map<std::string, Result> graphs;
		auto [it, is_new] = graphs.try_emplace(preload);
		if (is_new)
			it->second = shell(user_env() + preload +
			                   quote(DOUBLING_CHAIN_SEED) +
			                   " --make 1797595200 1000");
		return it->second;
	}

	// The graph with the row's change, against the message.
	void expect_row(const std::string &preload)
	{
		const Changed &c = GetParam();
		Scratch dir;
		const Result &made = graph_made(preload);
		ASSERT_TRUE(made.exited(0)) << made.err;
		const std::string graph = made.out;
		const std::vector<std::string> v = lines(graph);
		// Line k differs: it holds what the changed graph has there,
		// where the graph has its own line, or, where a move may come,
		// the line to v2 v3 with the same weight.
		auto differs = [&](const std::string &text, size_t k,
		                   bool or_move) {
			std::string says = "line " + std::to_string(k) +
			                   " differs from the graph of second "
			                   "1797595200: it holds \"" +
			                   lines(text)[k - 1] +
			                   "\" where the graph has \"" +
			                   v[k - 1] + "\"";
			if (or_move)
				says +=
				    " or \"v2 v3 " + weight_of(v[k - 1]) + "\"";
			return says;
		};
		std::string text = line_changed(graph, c.line, c.lost);
		std::string path = graph_file(dir, text, fixture_time);
		std::string says =
		    c.told ? differs(text, c.line, c.or_move) : no_second;
		expect_run(shell(user_env() + preload + quote(NARROW_SEED) +
		                 " " + quote(path)),
		           1, "",
		           "doubling-chain-seed: " + path + ": " + says + "\n",
		           std::to_string(c.line) + (c.lost ? " lost" : ""));
	}
};

const Changed changes[] = {
    {1, false, false, false}, {4, false, false, false}, {5, false, true, true},
    {10, false, true, true},  {16, false, true, false}, {16, true, true, false},
};

TEST_P(SeedFirstWeights, WeightsChangedInTheFirstLines)
{
	expect_row("");
}

// The C library's own search, with a rand() that the model does not fit,
// goes to the end of its pass too.
TEST_P(SeedFirstWeights, WeightsChangedInTheFirstLinesOfAnotherRand)
{
	expect_row(preloaded({OTHER_RAND}));
}

INSTANTIATE_TEST_SUITE_P(, SeedFirstWeights, testing::ValuesIn(changes),
                         [](const testing::TestParamInfo<Changed> &info) {
	                         return "line_" +
	                                std::to_string(info.param.line) +
	                                (info.param.lost ? "_lost"
	                                                 : "_changed");
                         });

// The glibc weights of the rows' messages as they stand.
TEST_F(SeedFirstWeights, TheWeightsOfTheMessages)
{
	std::vector<std::string> v = lines(expected(1000, fixture_second));
	EXPECT_EQ(v[4], "v1 v17 17");
	EXPECT_EQ(v[15], "v2 v34 378");
	EXPECT_EQ(v[16], "v2 v66 417");
}

} // namespace
