// Each work that threads share, once, against the answer of one thread:
// the search, --make of a whole graph and of a part, and its failed write,
// the check of a file and of a part in ranges, and the status line that
// the caller shows while the workers run. CI runs these, the label
// "threads", under ThreadSanitizer, where the suite's larger tables take
// too long.
#include "support/seed_fixtures.h"

#include <cstring>
#include <gtest/gtest.h>

namespace
{

TEST(Threads, MakeAsOneThreadMakesIt)
{
	for (std::vector<std::string> graph :
	     {std::vector<std::string>{"--make", "1797595200", "300000"},
	      {"--make", "1797595200", "300000", "--part", "2/3"}}) {
		std::vector<std::string> one = graph, four = graph;
		one.insert(one.begin(), "-j1");
		four.insert(four.begin(), "-j4");
		Result a = seed(one), b = seed(four);
		ASSERT_TRUE(a.exited(0)) << a.err;
		expect_run(b, 0, a.out, "", graph.back());
	}
	Invocation full =
	    seed_invocation({"-j4", "--make", "1797595200", "300000"});
	full.out_to = "/dev/full";
	expect_run(run(full), 2, "",
	           std::string("doubling-chain-seed: write error: ") +
	               strerror(ENOSPC) + "\n");
}

TEST(Threads, ChecksInRangesAsOneThread)
{
	Scratch dir;
	const std::string graph = expected(20000, fixture_second);
	std::vector<std::string> v = lines(graph);
	v.erase(v.begin() + 50000);
	std::string whole = graph_file(dir, graph, fixture_time, "whole.txt"),
	            lost = graph_file(dir, joined(v), fixture_time, "lost.txt");
	for (const std::string &path : {whole, lost}) {
		Invocation one = seed_invocation({"-j1", path});
		Result a = run(one);
		expect_run(seed({"-j4", path}), a.exited(0) ? 0 : 1, a.out,
		           a.err, path);
	}
	Result part = seed({"--make", "1797595200", "20000", "--part", "2/3"});
	ASSERT_TRUE(part.exited(0)) << part.err;
	std::string path = graph_file(dir, part.out, fixture_time, "part.txt");
	write_file(dir / "l.list", "1797595200 20000 2/3 " + path + "\n");
	expect_run(seed({"-j4", "-c", dir / "l.list"}), 0, path + ": OK\n",
	           "doubling-chain-seed: WARNING: parts 1, 3 of 3 of the graph "
	           "of second 1797595200 on 20000 vertices are not listed\n");
}

// A search on every thread, to its answer and to the end of the first
// 2^20 seeds.
TEST(Threads, SearchesOnEveryThread)
{
	Scratch dir;
	std::string path =
	    graph_file(dir, expected(1000, fixture_second), fixture_time);
	expect_run(seed({"-j4", path}), 0, "1797595200 1000\n", "");
	std::string none =
	    graph_file(dir, line_changed(expected(1000, fixture_second), 1),
	               fixture_time, "none.txt");
	Invocation narrow = seed_invocation({"-j4", none});
	narrow.program = NARROW_SEED;
	expect_run(run(narrow), 1, "",
	           "doubling-chain-seed: " + none +
	               ": no second from 0 to 4294967295 draws the weights of "
	               "its first 4 lines\n");
}

// The caller shows how far the workers have come while they write into a
// pipe that is read after a while, or check a file in ranges; the workers
// show nothing themselves.
TEST(Threads, ShowsTheStatusLineWhileTheyRun)
{
	Result graph = seed({"--make", "1797595200", "100000"});
	ASSERT_TRUE(graph.exited(0)) << graph.err;
	Scratch dir;
	std::string path = graph_file(dir, graph.out, fixture_time);
	// Each read by offset slow, so that the line is due while the
	// ranges are checked, and the workers go on after it is shown.
	Invocation check;
	check.program = "/bin/bash";
	check.args = {"-c", user_env() + preloaded({SLOW_PREAD}) +
	                        "exec doubling-chain-seed -j4 " + quote(path)};
	check.err_on_terminal = true;
	Result checked = run(check);
	EXPECT_TRUE(checked.exited(0)) << checked.err;
	EXPECT_EQ(checked.out, "1797595200 100000\n");
	// Built without the model, it is checked line by line, at once.
	if (SEED_MODEL) {
		Shown lines = shown(checked.err, "checked");
		EXPECT_GE(lines.lines.size(), 1u) << checked.err;
		EXPECT_EQ(lines.erases.size(), 1u) << checked.err;
	}
	Invocation opt;
	opt.program = "/bin/bash";
	opt.args = {"-c",
	            "set -euo pipefail\n" + user_env() +
	                "doubling-chain-seed -j4 --make 1797595200 300000 "
	                "| { sleep 1.5; cat > /dev/null; }"};
	opt.err_on_terminal = true;
	Result r = run(opt);
	EXPECT_TRUE(r.exited(0)) << r.err;
	Shown sh = shown(r.err, "made");
	EXPECT_GE(sh.lines.size(), 1u) << r.err;
	EXPECT_EQ(sh.erases.size(), 1u) << r.err;
}

} // namespace
