// A failed write is never a success: in every form, doubling-chain-seed
// ends with "write error" and its reason, status 2, or by SIGPIPE where
// the reader of a pipe has gone and the signal keeps its default action,
// as in any pipeline.
#include "support/seed_fixtures.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>

namespace
{

TEST(SeedWrites, EveryFormSaysAFailedWrite)
{
	Scratch dir;
	const std::string g =
	    graph_file(dir, expected(10, fixture_second), fixture_time,
	               "graph-with-a-long-name");
	write_file(dir / "one.list", "1797595200 10 " + g + "\n");
	// Part 1/9 of the graph on 10 vertices: source 1's lines.
	const std::string part = graph_file(
	    dir, expected(10, fixture_second, 4), fixture_time, "part");
	write_file(dir / "part.list", "1797595200 10 1/9 " + part + "\n");
	std::string many;
	for (int k = 0; k < 300; k++)
		many += "1797595200 10 " + g + "\n";
	write_file(dir / "many.list", many);
	// A graph whole, then one that is not: the run ends at the first
	// failed write, and says nothing of the second.
	std::vector<std::string> v = lines(expected(10, fixture_second));
	v[4] = other_weight(v[4]);
	const std::string bad = graph_file(dir, joined(v), fixture_time, "bad");
	write_file(dir / "two.list",
	           "1797595200 10 " + g + "\n1797595200 10 " + bad + "\n");
	// Past the 4096 bytes of a stdio buffer: 100 lines of a name each.
	std::vector<std::string> hundred(100, g);
	const struct {
		const char *form;
		std::vector<std::string> args;
	} forms[] = {
	    {"the second of one file", {g}},
	    {"-H", {"-H", g}},
	    {"two files", {g, g}},
	    {"a hundred files", hundred},
	    // The run ends at the line's write, before the next file is read.
	    {"a file, then one missing", {g, dir / "missing"}},
	    {"a list", {"-c", dir / "one.list"}},
	    {"a list past the buffer", {"-c", dir / "many.list"}},
	    {"a list, then a graph that fails", {"-c", dir / "two.list"}},
	    // A part listed alone, which --strict fails once it is checked.
	    {"a part, --strict", {"-c", "--strict", dir / "part.list"}},
	    {"--make, a part on one thread",
	     {"-j1", "--make", "1797595200", "300000", "--part", "2/3"}},
	    // A split that fails only at the last write, and one past a
	    // block of 64 kB, that fails at its first.
	    {"--split", {"--split", "1797595200", "1000", "10"}},
	    {"--split past a block",
	     {"--split", "1797595200", "100000", "100000"}},
	    {"--version", {"--version"}},
	    {"--help", {"--help"}},
	    // The small graph fails only at the last write.
	    {"--make, a small graph", {"--make", "1797595200", "10"}},
	    {"--make", {"--make", "1797595200", "100000"}},
	    // Made by four threads, each chunk of whichever thread.
	    {"--make in four threads",
	     {"-j4", "--make", "1797595200", "300000"}},
	    {"--make, a part",
	     {"-j4", "--make", "1797595200", "300000", "--part", "2/3"}},
	};
	const struct {
		const char *to;
		bool sigpipe_ignored;
		int err; // 0: SIGPIPE ends it
	} targets[] = {
	    {"/dev/full", false, ENOSPC},
	    {"-", false, EBADF},
	    {"", true, EPIPE},
	    {"", false, 0},
	};
	for (auto &f : forms) {
		for (auto &t : targets) {
			Invocation opt = seed_invocation(f.args);
			opt.out_to = t.to;
			opt.reader_gone = *t.to == '\0';
			opt.ignore_sigpipe = t.sigpipe_ignored;
			Result r = run(opt);
			std::string what =
			    std::string(f.form) + " into " +
			    (*t.to ? t.to : "a pipe") +
			    (t.sigpipe_ignored ? ", SIGPIPE ignored" : "");
			if (t.err == 0) {
				EXPECT_TRUE(r.killed_by(SIGPIPE))
				    << what << ": " << r.status << " " << r.err;
				EXPECT_EQ(r.err, "") << what;
				continue;
			}
			expect_run(
			    r, 2, "",
			    std::string("doubling-chain-seed: write error: ") +
			        strerror(t.err) + "\n",
			    what);
		}
	}
}

// A file size limit stops --make in several threads where it stops the
// generator: all that is written is the graph's, up to the limit.
TEST(SeedWrites, MakeStopsAtAFileSizeLimit)
{
	const std::string want = expected(300000, fixture_second, 10000);
	for (bool ignored : {false, true}) {
		Scratch dir;
		Invocation opt =
		    seed_invocation({"-j4", "--make", "1797595200", "300000"});
		opt.out_to = dir / "out";
		opt.file_limit = 100000;
		opt.ignore_sigxfsz = ignored;
		Result r = run(opt);
		if (ignored)
			expect_run(r, 2, want.substr(0, 100000),
			           "doubling-chain-seed: write error: File too "
			           "large\n",
			           "SIGXFSZ ignored");
		else
			EXPECT_TRUE(r.killed_by(SIGXFSZ)) << r.status;
		EXPECT_EQ(r.out, want.substr(0, 100000)) << ignored;
	}
}

// --make in four threads stops at the first write that fails, whichever
// thread makes the chunk, and every thread that waits for a slot wakes to
// stop: what it wrote is the graph's from its start. A pipe that does not
// block fails once it is full; a reader held up while the slots fill, then
// gone, fails the write that the threads wait for.
TEST(SeedWrites, MakeInThreadsStopsAtAFailedWrite)
{
	const struct {
		const char *what;
		bool nonblocking;
		double read_after;
		size_t close_after;
		int err;
	} cases[] = {
	    {"a pipe that does not block", true, 0, 0, EAGAIN},
	    {"a reader held up, then gone", false, 0.3, 100, EPIPE},
	};
	for (auto &c : cases) {
		// Each answers at once: a run that hangs fails within this.
		Invocation opt = seed_invocation(
		    {"-j4", "--make", "1797595200", "300000"}, "/dev/null", 10);
		opt.out_nonblocking = c.nonblocking;
		opt.read_after = c.read_after;
		opt.close_after = c.close_after;
		opt.ignore_sigpipe = true;
		Result r = run(opt);
		EXPECT_TRUE(r.exited(2)) << c.what << ": " << r.status
		                         << (r.timed_out ? ", timed out" : "");
		EXPECT_EQ(r.err,
		          std::string("doubling-chain-seed: write error: ") +
		              strerror(c.err) + "\n")
		    << c.what;
		const std::string want =
		    expected(300000, fixture_second,
		             std::count(r.out.begin(), r.out.end(), '\n') + 1);
		EXPECT_LT(r.out.size(), want.size()) << c.what;
		EXPECT_EQ(first_difference(r.out, want.substr(0, r.out.size())),
		          "")
		    << c.what;
	}
}

} // namespace
