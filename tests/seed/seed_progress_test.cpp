// On a terminal, a check that runs for a second says how far it has come,
// on one line rewritten in place, padded over the line before and erased
// before a message and at the end; a task that ends within a second, and
// any task elsewhere, says nothing. A pipe fed in timed pieces makes the
// check wait where each row wants a line shown.
#include "support/seed_fixtures.h"

#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <regex>

namespace
{

const std::regex size(
    "doubling-chain-seed: checked ([1-9][0-9]{0,2}[.][0-9] [kMG]B|[0-9]+ B)");

TEST(SeedProgress, CheckProgressOnATerminal)
{
	Scratch dir;
	// Graphs of an hour ago, from pipes: the search finds them at once.
	const unsigned second = unsigned(time(nullptr)) - 3600;
	const std::string s = std::to_string(second);
	const std::string graph = expected(100000, second);
	graph_file(dir, graph, second + 3, "g.txt");
	std::vector<std::string> v = lines(graph);
	v.erase(v.begin() + 99999);
	graph_file(dir, joined(v), second + 3, "lost.txt");
	graph_file(dir, expected(1000, second), second + 3, "small.txt");
	// The graph after a line of 1 MB, which a reader takes first.
	graph_file(dir, std::string(999999, 'x') + "\n" + graph, second + 3,
	           "prefixed.txt");
	write_file(dir / "l.list", s + " 99999 -\n");
	write_file(dir / "whole.list", s + " 100000 -\n");
	// A regular file cannot be fed in pieces: its end comes late, or each
	// read by offset, which its check in ranges makes, is slow.
	const std::string stalled = preloaded({END_STALL}),
	                  slow = preloaded({SLOW_PREAD});
	// The file from its start to each end offset, then a pause, and at
	// last the rest.
	const std::string feed =
	    "feed() {\n"
	    "\tlocal f=$1 at=0\n"
	    "\tshift\n"
	    "\twhile [ $# -gt 0 ]; do\n"
	    "\t\tdd if=\"$f\" iflag=skip_bytes,count_bytes skip=$at "
	    "count=$(($1 - at)) status=none\n"
	    "\t\tat=$1\n"
	    "\t\tsleep \"$2\"\n"
	    "\t\tshift 2\n"
	    "\tdone\n"
	    "\tdd if=\"$f\" iflag=skip_bytes skip=$at status=none\n"
	    "}\n";
	const std::string answer = s + " 100000\n";
	const std::string tenths = "100000 0.3 200000 0.3 300000 0.3 400000 "
	                           "0.3 500000 0.3 600000 0.3 700000 0.3 "
	                           "800000 0.3 900000 0.3 1000000 0.3";
	const std::string lost =
	    "doubling-chain-seed: standard input: line 100000 differs from "
	    "the graph of second " +
	    s + ": it holds \"v" + lines(graph)[100000].substr(1);
	// The last line shows it all read: 100 % of the input's own bytes.
	const auto all_read = [](const Shown &sh, const Result &r) {
		const std::string &err = r.err;
		ASSERT_GE(sh.lines.size(), 1u) << err;
		EXPECT_TRUE(std::regex_match(
		    trimmed(sh.lines.back()),
		    std::regex("doubling-chain-seed: checked 100% of "
		               "[1-9][0-9][.][0-9] MB")))
		    << err;
		EXPECT_EQ(sh.erases.size(), 1u) << err;
	};
	struct Case {
		const char *what;
		std::string command;
		int status;
		std::string out;
		// Checks what the terminal showed of the task.
		std::function<void(const Shown &, const Result &)> holds;
		int cpus = 0; // held to the first so many; 0: every one
	};
	// A check in ranges, each read by offset slow: lines from the
	// ranges, three or more, rising, on one CPU, where the ranges run in
	// this thread, as on two, where this thread shows them while the
	// others check. Built without the model, the tool checks the file
	// line by line, at once.
	const auto ranges = [](const Shown &sh, const Result &r) {
		if (!SEED_MODEL)
			return;
		const std::string &err = r.err;
		ASSERT_GE(sh.lines.size(), 3u) << err;
		double last = 0;
		for (const std::string &l : sh.lines) {
			std::smatch m;
			const std::string text = trimmed(l);
			ASSERT_TRUE(std::regex_match(
			    text, m,
			    std::regex(
			        "doubling-chain-seed: checked "
			        "([0-9]{1,3})% of [1-9][0-9][.][0-9] MB")))
			    << l;
			EXPECT_GE(std::stod(m[1]), last) << l;
			last = std::stod(m[1]);
		}
		EXPECT_EQ(sh.erases.size(), 1u) << err;
		EXPECT_EQ(sh.after, "") << err;
	};
	const Case cases[] = {
	    // Each line padded to the widest before it, which a shorter
	    // one would leave a piece of; the sizes as people read them,
	    // counting what has been read, and the erase as wide.
	    {"stalls across 1 MB",
	     "feed g.txt 900000 1.2 1100000 0.7 1300000 0.7 | "
	     "doubling-chain-seed",
	     0, answer,
	     [](const Shown &sh, const Result &r) {
		     const std::string &err = r.err;
		     ASSERT_GE(sh.lines.size(), 3u) << err;
		     size_t widest = 0;
		     for (const std::string &l : sh.lines) {
			     EXPECT_TRUE(std::regex_match(trimmed(l), size))
			         << l;
			     widest = std::max(widest, trimmed(l).size());
			     EXPECT_EQ(l.size(), widest) << l;
		     }
		     EXPECT_NE(sh.lines[0].find(" kB"), std::string::npos)
		         << err;
		     EXPECT_NE(sh.lines.back().find(" MB"), std::string::npos)
		         << err;
		     EXPECT_EQ(sh.erases, std::vector<size_t>{widest}) << err;
	     }},
	    // Twice a second: ten pieces 0.3 s apart show three lines or
	    // more, after the first second.
	    {"pieces 0.3 s apart",
	     "feed g.txt " + tenths + " | doubling-chain-seed", 0, answer,
	     [](const Shown &sh, const Result &r) {
		     const std::string &err = r.err;
		     EXPECT_GE(sh.lines.size(), 3u) << err;
		     EXPECT_EQ(sh.erases.size(), 1u) << err;
	     }},
	    // A message after a line shown goes on a line of its own, the
	    // line erased before it, once.
	    {"a message", "feed lost.txt 900000 1.2 | doubling-chain-seed", 1,
	     "",
	     [lost](const Shown &sh, const Result &r) {
		     const std::string &err = r.err;
		     EXPECT_GE(sh.lines.size(), 1u) << err;
		     EXPECT_EQ(sh.erases.size(), 1u) << err;
		     EXPECT_EQ(sh.after.rfind(lost, 0), 0u) << err;
	     }},
	    // A failure that --status keeps quiet still erases the line.
	    {"a message of -c kept quiet",
	     "feed g.txt 900000 1.2 | doubling-chain-seed -c --status l.list",
	     1, "",
	     [](const Shown &sh, const Result &r) {
		     const std::string &err = r.err;
		     EXPECT_GE(sh.lines.size(), 1u) << err;
		     EXPECT_EQ(sh.erases.size(), 1u) << err;
		     EXPECT_EQ(sh.after, "") << err;
	     }},
	    {"a message of -c",
	     "feed g.txt 900000 1.2 | doubling-chain-seed -c l.list", 1,
	     "-: FAILED\n",
	     [s](const Shown &sh, const Result &r) {
		     const std::string &err = r.err;
		     EXPECT_GE(sh.lines.size(), 1u) << err;
		     EXPECT_EQ(sh.erases.size(), 1u) << err;
		     EXPECT_EQ(sh.after,
		               "doubling-chain-seed: standard input: it is the "
		               "graph of second " +
		                   s +
		                   " on 100000 vertices, not 99999\r\n"
		                   "doubling-chain-seed: WARNING: 1 of 1 "
		                   "listed graphs FAILED\r\n")
		         << err;
	     }},
	    // The size counts what is read, the bytes in the buffer too:
	    // after a stall at 1 MiB, a block of 64 KiB in one write.
	    {"a block after a stall",
	     "{ dd if=g.txt bs=1048576 count=1 status=none; sleep 1.5\n"
	     "dd if=g.txt bs=65536 skip=16 count=1 status=none; sleep 1.5\n"
	     "dd if=g.txt bs=65536 skip=17 status=none; } | "
	     "doubling-chain-seed",
	     0, answer,
	     [](const Shown &sh, const Result &r) {
		     const std::string &err = r.err;
		     ASSERT_GE(sh.lines.size(), 1u) << err;
		     EXPECT_EQ(trimmed(sh.lines[0]),
		               "doubling-chain-seed: checked 1.1 MB")
		         << err;
	     }},
	    // Each input counts its own bytes, from where the one before,
	    // which the check of a file read again from a line that differs,
	    // ended; and each input's line is erased once, at its end.
	    {"a file, then a pipe",
	     "feed g.txt 900000 1.2 | doubling-chain-seed lost.txt -", 1,
	     s + " 100000 -\n",
	     [](const Shown &sh, const Result &r) {
		     const std::string &err = r.err;
		     ASSERT_GE(sh.lines.size(), 1u) << err;
		     EXPECT_TRUE(std::regex_match(
		         trimmed(sh.lines[0]),
		         std::regex("doubling-chain-seed: checked [1-9][0-9]{2}"
		                    "[.][0-9] kB")))
		         << err;
	     }},
	    {"a pipe, then a file",
	     "feed g.txt 900000 1.2 | doubling-chain-seed - small.txt", 0,
	     s + " 100000 -\n" + s + " 1000 small.txt\n",
	     [](const Shown &sh, const Result &r) {
		     const std::string &err = r.err;
		     EXPECT_GE(sh.lines.size(), 1u) << err;
		     EXPECT_EQ(sh.erases.size(), 1u) << err;
	     }},
	    {"a check in ranges on one CPU",
	     slow + "doubling-chain-seed -c whole.list < g.txt", 0, "-: OK\n",
	     ranges, 1},
	    {"a check in ranges on two CPUs",
	     slow + "doubling-chain-seed -c whole.list < g.txt", 0, "-: OK\n",
	     ranges, 2},
	    // A file that the ranges find to differ, read again from there,
	    // and standard input read in part: each counts from its own
	    // start.
	    {"a file read again from a line that differs",
	     stalled + "doubling-chain-seed -c l.list < g.txt", 1,
	     "-: FAILED\n", all_read},
	    {"standard input read in part",
	     "{ head -c 1000000 > /dev/null\n" + stalled +
	         "doubling-chain-seed -c l.list; } < prefixed.txt",
	     1, "-: FAILED\n", all_read},
	    // The first line comes a second after the check starts: not
	    // after the stall of 0.6 s at 100 kB, but after the next. Listed,
	    // the graph is not searched for, which a slow build takes a
	    // second for.
	    {"the first line after a second",
	     "feed g.txt 100000 0.6 900000 0.6 | doubling-chain-seed -c "
	     "whole.list",
	     0, "-: OK\n",
	     [](const Shown &sh, const Result &r) {
		     const std::string &err = r.err;
		     ASSERT_GE(sh.lines.size(), 1u) << err;
		     std::smatch m;
		     const std::string first = trimmed(sh.lines[0]);
		     ASSERT_TRUE(std::regex_match(
		         first, m,
		         std::regex(
		             "doubling-chain-seed: checked ([0-9.]+) kB")))
		         << err;
		     EXPECT_GE(std::stod(m[1]), 900.0) << err;
	     }},
	    // Between the tasks nothing is shown: not while a pipe after a
	    // file is slow to start.
	    {"a file, then a pipe that starts late",
	     "feed small.txt 0 1.5 | doubling-chain-seed small.txt -", 0,
	     s + " 1000 small.txt\n" + s + " 1000 -\n",
	     [](const Shown &sh, const Result &r) {
		     EXPECT_EQ(sh.lines.size(), 0u) << r.err;
		     EXPECT_EQ(sh.erases.size(), 0u) << r.err;
	     }},
	    // Over within a second: nothing, for the search and the check.
	    // A build many times slower may take longer, and then show it.
	    {"a quick file", "doubling-chain-seed -H small.txt", 0,
	     s + " 1000 small.txt\n",
	     [](const Shown &, const Result &r) {
		     if (r.seconds < 1) {
			     EXPECT_EQ(r.err, "");
		     }
	     }},
	};
	// Elsewhere, only the messages: the first row off a terminal. The
	// rows wait, and run at once, a thread each.
	std::vector<std::pair<const Case *, bool>> runs;
	for (const Case &c : cases) {
		runs.push_back({&c, true});
		if (&c == &cases[0])
			runs.push_back({&c, false});
	}
	std::vector<std::future<Result>> results;
	for (auto [c, terminal] : runs) {
		Invocation opt;
		opt.program = "/bin/bash";
		opt.args = {"-c", "set -euo pipefail\n" + user_env() + "cd " +
		                      quote(dir.path) + "\n" + feed +
		                      c->command};
		opt.err_on_terminal = terminal;
		opt.cpus = c->cpus;
		results.push_back(std::async(std::launch::async, run, opt));
	}
	for (size_t k = 0; k < runs.size(); k++) {
		auto [c, terminal] = runs[k];
		Result r = results[k].get();
		EXPECT_TRUE(r.exited(c->status))
		    << c->what << ": " << r.status << " " << r.err;
		EXPECT_EQ(r.out, c->out) << c->what;
		SCOPED_TRACE(c->what);
		if (terminal)
			c->holds(shown(r.err, "checked"), r);
		else
			EXPECT_EQ(r.err, "");
	}
}

} // namespace
