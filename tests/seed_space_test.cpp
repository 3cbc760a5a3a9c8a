// Searches that cover much or all of the 2^32 seeds: seconds of every core.
#include "seed_fixtures.h"

#include <gtest/gtest.h>
#include <regex>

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
		expect_run(seed({path}, "/dev/null", 300), 0,
		           std::to_string(c.second) + " 1000\n", "",
		           std::to_string(c.second));
	}
}

const std::string no_second = ": no second from 0 to 4294967295 draws the "
                              "weights of its first 4 lines";

// With standard error a terminal, and standard output not, a search that
// takes seconds (held to two CPUs) says how far it has come, from 0 to
// 100 % once however it ends, then clears the line, as wide as it was,
// before its message.
TEST(SeedSpace, ProgressOnATerminal)
{
	Scratch dir;
	std::string path = graph_file(
	    dir, line_changed(expected(1000, fixture_second), 1), fixture_time);
	Options opt = seed_options({path}, "/dev/null", 300);
	opt.out_to = dir / "answer";
	opt.err_on_terminal = true;
	opt.cpus = 2;
	Result r = run(opt);
	EXPECT_TRUE(r.exited(1)) << r.err;
	EXPECT_EQ(r.out, "");
	const std::regex shown("\rdoubling-chain-seed: searched ([0-9]+)% of "
	                       "the 2\\^32 seeds *");
	int last = -1;
	size_t widest = 0, end = 0;
	for (std::sregex_iterator m(r.err.begin(), r.err.end(), shown), none;
	     m != none; ++m) {
		int percent = std::stoi((*m)[1]);
		EXPECT_GE(percent, last) << r.err;
		EXPECT_LE(percent, 100) << r.err;
		last = percent;
		widest = std::max(widest, size_t(m->length()) - 1);
		end = size_t(m->position() + m->length());
	}
	ASSERT_GE(last, 0) << r.err;
	// The terminal ends each line with a carriage return too.
	EXPECT_EQ(r.err.substr(end), "\r" + std::string(widest, ' ') + "\r" +
	                                 "doubling-chain-seed: " + path +
	                                 no_second + "\r\n")
	    << r.err;
}

} // namespace
