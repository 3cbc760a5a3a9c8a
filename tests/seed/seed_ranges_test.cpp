// A regular file is checked in ranges of bytes, a thread each: whatever is
// wrong at a range's edge, the answer is the one thread's, line for line.
// Four threads on a file of 4.9 MB make ranges of 1 MiB; on a part of 1.6
// MB, two.
#include "support/seed_fixtures.h"

#include <gtest/gtest.h>

namespace
{

constexpr size_t range = 1 << 20;

// Each run answers at once: one that hangs fails its row within this.
constexpr int limit = 20;

struct Edit {
	std::string what, text;
	std::string says = ""; // what -c says of it, where known
	long long n = 20000;   // the count it is listed with
};

// The place of the line of text that holds byte at.
size_t
line_holding(const std::string &text, size_t at)
{
	size_t nl = text.rfind('\n', at - 1);
	return nl == std::string::npos ? 0 : nl + 1;
}

// For each edge between ranges in the text: the line across it, or the
// last before it when it falls between lines, and the first after,
// altered, lost or doubled, and the text cut there; then the whole, a line
// more, and the text cut in its last line and before its last line feed.
std::vector<Edit>
edits_at_edges(const std::string &text)
{
	std::vector<Edit> edits;
	for (size_t edge = range; edge < text.size(); edge += range) {
		const std::string e = std::to_string(edge / range) + " MiB: ";
		size_t across = line_holding(text, edge);
		size_t next = text.find('\n', edge - 1) + 1;
		auto with = [&](size_t at, size_t len, const std::string &s) {
			return text.substr(0, at) + s + text.substr(at + len);
		};
		auto line_at = [&](size_t at) {
			return text.substr(at, text.find('\n', at) + 1 - at);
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
		    {e + "cut after the line across", text.substr(0, next)});
		edits.push_back({e + "cut at the edge", text.substr(0, edge)});
		edits.push_back({e + "a line added before the line after",
		                 with(next, 0, "v1 v2 5\n")});
	}
	edits.push_back({"whole", text});
	edits.push_back({"a line more", text + "v20000 v20001 5\n"});
	edits.push_back(
	    {"cut in the last line", text.substr(0, text.size() - 2)});
	edits.push_back(
	    {"the last line feed missing", text.substr(0, text.size() - 1)});
	return edits;
}

// The one thread's answer is a pipe's, read line by line, with the file's
// name where it says standard input.
std::string
named(std::string s, const std::string &from, const std::string &to)
{
	for (size_t at; (at = s.find(from)) != std::string::npos;)
		s.replace(at, from.size(), to);
	return s;
}

// The edit listed as "1797595200 N [K/P] FILE": -c of the file in
// ranges on four threads and on three, and in one range, says what it
// says of a pipe; and, where known, what the reference says.
void
expect_listed(const Edit &edit, const std::string &part)
{
	Scratch dir;
	std::string path = graph_file(dir, edit.text, fixture_time);
	const std::string line =
	    "1797595200 " + std::to_string(edit.n) + " " + part;
	write_file(dir / "l.list", line + path + "\n");
	write_file(dir / "dash.list", line + "-\n");
	Result piped = shell_in(
	    dir, "cat g.txt | doubling-chain-seed -c dash.list", limit);
	const std::string err = named(piped.err, "standard input", path),
	                  out = named(piped.out, "-:", path + ":");
	if (part.empty()) {
		EXPECT_EQ(err, edit.says.empty()
		                   ? ""
		                   : "doubling-chain-seed: " + path + ": " +
		                         edit.says +
		                         "\ndoubling-chain-seed: WARNING: 1 of "
		                         "1 listed graphs FAILED\n")
		    << edit.what;
	}
	int status = piped.exited(0) ? 0 : 1;
	for (const char *jobs : {"-j4", "-j3", "-j1"})
		expect_run(
		    seed({jobs, "-c", dir / "l.list"}, "/dev/null", limit),
		    status, out, err, edit.what + " -c " + jobs);
}

// The edits at the graph's edges, and graphs of other counts, listed on
// them: on 20001 without its last line feed, whose last batch is read a
// byte short where the bytes the batch before read end in a line feed;
// and on 6767, where a batch of the last range ends just before "v6763
// v6767", a source's last step, which reaches the count.
std::vector<Edit>
file_edits(const std::string &graph)
{
	std::vector<Edit> edits = edits_at_edges(graph);
	const std::string longer = expected(20001, fixture_second);
	edits.push_back({"20001 vertices, the last line feed missing",
	                 longer.substr(0, longer.size() - 1), "", 20001});
	edits.push_back(
	    {"6767 vertices, whole", expected(6767, fixture_second), "", 6767});
	return edits;
}

// Listed as "1797595200 N FILE", against the reference too.
TEST(SeedRanges, ChecksAFileInRanges)
{
	const std::string graph = expected(20000, fixture_second);
	ASSERT_GT(graph.size(), 4 * range);
	std::vector<Edit> edits = file_edits(graph);
	// The plain reference draws from rand(), which one thread alone may.
	for (Edit &edit : edits)
		edit.says = listed_says(edit.text, fixture_second, edit.n);
	in_threads(edits.size(), 4,
	           [&](size_t k) { expect_listed(edits[k], ""); });
}

// The search form, which finds the count from the last line, on four
// threads, three, one, and held to one CPU.
TEST(SeedRanges, TellsAFileInRanges)
{
	const std::vector<Edit> edits =
	    file_edits(expected(20000, fixture_second));
	in_threads(edits.size(), 4, [&](size_t k) {
		const Edit &edit = edits[k];
		Scratch dir;
		std::string path = graph_file(dir, edit.text, fixture_time);
		Result piped =
		    shell_in(dir, "cat g.txt | doubling-chain-seed", limit);
		const std::string err =
		    named(piped.err, "standard input", path);
		int status = piped.exited(0) ? 0 : 1;
		for (const char *jobs : {"-j4", "-j3", "-j1"})
			expect_run(seed({jobs, path}, "/dev/null", limit),
			           status, piped.out, err,
			           edit.what + " " + jobs);
		Invocation one = seed_invocation({path}, "/dev/null", limit);
		one.cpus = 1;
		expect_run(run(one), status, piped.out, err,
		           edit.what + " on one CPU");
	});
}

// A part of the graph, which starts at its own first line: its ranges
// hold it to the part's lines alone.
TEST(SeedRanges, ChecksAPartInRanges)
{
	Result part = seed({"--make", "1797595200", "20000", "--part", "2/3"});
	ASSERT_TRUE(part.exited(0)) << part.err;
	ASSERT_GT(part.out.size(), range);
	std::vector<Edit> edits = edits_at_edges(part.out);
	in_threads(edits.size(), 4,
	           [&](size_t k) { expect_listed(edits[k], "2/3 "); });
}

} // namespace
