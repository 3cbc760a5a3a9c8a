// A regular file is checked in ranges of bytes, a thread each: whatever is
// wrong at a range's edge, the answer is the one thread's, line for line.
// Four threads on a file of 4.9 MB make ranges of 1 MiB.
#include "seed_fixtures.h"

#include <future>
#include <gtest/gtest.h>

namespace
{

constexpr size_t range = 1 << 20;

// The place of the line of text that holds byte at.
size_t
line_holding(const std::string &text, size_t at)
{
	size_t nl = text.rfind('\n', at - 1);
	return nl == std::string::npos ? 0 : nl + 1;
}

TEST(Seed, ChecksAFileInRanges)
{
	const std::string graph = expected(20000, fixture_second);
	ASSERT_GT(graph.size(), 4 * range);
	// For each edge between ranges: the line across it, or the last
	// before it when it falls between lines, and the first after.
	struct Edit {
		std::string what, text;
		std::string says = ""; // what -c says of it
	};
	std::vector<Edit> edits;
	for (size_t edge : {range, 2 * range, 3 * range, 4 * range}) {
		const std::string e = std::to_string(edge / range) + " MiB: ";
		size_t across = line_holding(graph, edge);
		size_t next = graph.find('\n', edge - 1) + 1;
		auto with = [&](size_t at, size_t len, const std::string &s) {
			return graph.substr(0, at) + s + graph.substr(at + len);
		};
		auto line_at = [&](size_t at) {
			return graph.substr(at, graph.find('\n', at) + 1 - at);
		};
		std::string a = line_at(across), b = line_at(next);
		auto reweighed = [](std::string l) {
			l.pop_back();
			return other_weight(l) + "\n";
		};
		edits.push_back({e + "the line across, its weight",
		                 with(across, a.size(), reweighed(a))});
		edits.push_back({e + "the line after, its weight",
		                 with(next, b.size(), reweighed(b))});
		edits.push_back(
		    {e + "the line across lost", with(across, a.size(), "")});
		edits.push_back(
		    {e + "the line after lost", with(next, b.size(), "")});
		edits.push_back({e + "the line after twice", with(next, 0, b)});
		edits.push_back(
		    {e + "the line across twice", with(across, 0, a)});
		edits.push_back(
		    {e + "cut after the line across", graph.substr(0, next)});
		edits.push_back({e + "cut at the edge", graph.substr(0, edge)});
		edits.push_back({e + "a line added before the line after",
		                 with(next, 0, "v1 v2 5\n")});
	}
	edits.push_back({"whole", graph});
	edits.push_back({"a line more", graph + "v20000 v20001 5\n"});
	edits.push_back(
	    {"cut in the last line", graph.substr(0, graph.size() - 2)});
	// The one thread's answer is a pipe's, read line by line, with the
	// file's name where it says standard input.
	auto named = [](std::string s, const std::string &from,
	                const std::string &to) {
		for (size_t at; (at = s.find(from)) != std::string::npos;)
			s.replace(at, from.size(), to);
		return s;
	};
	// The plain reference draws from rand(), which one thread alone may.
	for (Edit &edit : edits)
		edit.says = listed_says(edit.text, fixture_second, 20000);
	// Each edit on its own, in a few threads at once.
	auto check = [&](const Edit &edit) {
		Scratch dir;
		std::string path = graph_file(dir, edit.text, fixture_time);
		write_file(dir / "l.list", "1797595200 20000 " + path + "\n");
		write_file(dir / "dash.list", "1797595200 20000 -\n");
		Result piped = shell_in(dir, "cat g.txt | doubling-chain-seed");
		Result piped_list = shell_in(
		    dir, "cat g.txt | doubling-chain-seed -c dash.list");
		const std::string &says = edit.says;
		const std::string err =
		                      named(piped.err, "standard input", path),
		                  list_err = named(piped_list.err,
		                                   "standard input", path),
		                  list_out =
		                      named(piped_list.out, "-:", path + ":");
		EXPECT_EQ(list_err,
		          says.empty()
		              ? ""
		              : "doubling-chain-seed: " + path + ": " + says +
		                    "\ndoubling-chain-seed: WARNING: 1 of "
		                    "1 listed graphs FAILED\n")
		    << edit.what;
		int status = piped.exited(0) ? 0 : 1,
		    list_status = piped_list.exited(0) ? 0 : 1;
		for (const char *jobs : {"-j4", "-j3", "-j1"}) {
			expect_run(seed({jobs, path}), status, piped.out, err,
			           edit.what + " " + jobs);
			expect_run(seed({jobs, "-c", dir / "l.list"}),
			           list_status, list_out, list_err,
			           edit.what + " -c " + jobs);
		}
		Options one = seed_options({path});
		one.cpus = 1;
		expect_run(run(one), status, piped.out, err,
		           edit.what + " on one CPU");
	};
	const size_t threads = 4;
	std::vector<std::future<void>> done;
	for (size_t t = 0; t < threads; t++)
		done.push_back(std::async(std::launch::async, [&, t] {
			for (size_t k = t; k < edits.size(); k += threads)
				check(edits[k]);
		}));
	for (std::future<void> &d : done)
		d.get();
}

} // namespace
