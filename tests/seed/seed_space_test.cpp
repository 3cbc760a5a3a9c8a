// Searches that cover much or all of the 2^32 seeds: seconds of every core.
#include "support/seed_fixtures.h"

#include <gtest/gtest.h>
#include <regex>

namespace
{

struct Late {
	unsigned second;
	time_t mtime;
};

// The rows of AnswersLateInTheOrder, each a test; the suite's other tests
// share its fixture.
class SeedSpace : public testing::TestWithParam<Late>
{
};

TEST_F(SeedSpace, FindsGraphsCopiedToday)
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
const Late late[] = {
    {1797453424u, 1797169269},
    {fixture_second, fixture_second - 86401},
};

TEST_P(SeedSpace, AnswersLateInTheOrder)
{
	const Late &c = GetParam();
	Scratch dir;
	std::string path = graph_file(dir, expected(1000, c.second), c.mtime);
	expect_run(seed({path}, "/dev/null", 300), 0,
	           std::to_string(c.second) + " 1000\n", "",
	           std::to_string(c.second));
}

INSTANTIATE_TEST_SUITE_P(, SeedSpace, testing::ValuesIn(late),
                         [](const testing::TestParamInfo<Late> &info) {
	                         return std::to_string(info.param.second) +
	                                "_copied_at_" +
	                                std::to_string(info.param.mtime);
                         });

const std::string no_second = ": no second from 0 to 4294967295 draws the "
                              "weights of its first 4 lines";

// With standard error a terminal, and standard output not, a search that
// takes seconds (held to four CPUs) says how far it has come, from 0 to
// 100 % once however it ends, then clears the line, as wide as it was,
// before its message.
TEST_F(SeedSpace, ProgressOnATerminal)
{
	Scratch dir;
	std::string path = graph_file(
	    dir, line_changed(expected(1000, fixture_second), 1), fixture_time);
	Invocation opt = seed_invocation({path}, "/dev/null", 300);
	opt.out_to = dir / "answer";
	opt.err_on_terminal = true;
	opt.cpus = 4;
	Result r = run(opt);
	EXPECT_TRUE(r.exited(1)) << r.err;
	EXPECT_EQ(r.out, "");
	Shown sh = shown(r.err, "searched");
	ASSERT_GE(sh.lines.size(), 1u) << r.err;
	int first = -1, last = -1;
	size_t widest = 0;
	const std::regex line(
	    "doubling-chain-seed: searched ([0-9]+)% of the 2\\^32 seeds");
	for (const std::string &l : sh.lines) {
		const std::string text = trimmed(l);
		std::smatch m;
		ASSERT_TRUE(std::regex_match(text, m, line)) << l;
		int percent = std::stoi(m[1]);
		EXPECT_GE(percent, last) << r.err;
		EXPECT_LE(percent, 100) << r.err;
		if (first < 0)
			first = percent;
		last = percent;
		widest = std::max(widest, text.size());
		EXPECT_EQ(l.size(), widest) << l;
	}
	// The pieces searched are counted: the search comes on.
	if (sh.lines.size() > 1) {
		EXPECT_GT(last, first) << r.err;
	}
	// The terminal ends each line with a carriage return too.
	EXPECT_EQ(sh.erases, std::vector<size_t>{widest}) << r.err;
	EXPECT_EQ(sh.after, "doubling-chain-seed: " + path + no_second + "\r\n")
	    << r.err;
}

} // namespace
