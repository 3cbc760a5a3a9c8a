// doubling-chain-seed rejects what no run wrote, with status 1 and the line
// where the graph stops being its second's, or any second's; and what
// cannot tell a second, with status 2. Either way nothing goes to standard
// output, and one whole line to standard error names the input. With -c,
// the second and count of a list line say which graph it must be.
#include "seed_fixtures.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

// The lines of a graph, changed.
using Change = std::function<void(std::vector<std::string> &)>;

std::string
changed(const std::string &text, const Change &change)
{
	std::vector<std::string> v = lines(text);
	change(v);
	return joined(v);
}

// Each line ended by a carriage return and a line feed.
std::string
crlf(const std::string &text)
{
	std::string s;
	for (const std::string &l : lines(text))
		s += l + "\r\n";
	return s;
}

struct Case {
	const char *what;
	std::string text;
	// What the search form says, with its status; no message where it
	// searches the whole space, as Seed.WeightsChangedInTheFirstLines
	// does.
	int status;
	std::string says;
	// The list line's second and count for -c, and whether that count
	// is another than the one the search form finds its lines to have.
	unsigned second = fixture_second;
	long long n = 1000;
	bool other_count = false;
	// -c, given the second and count, checks the text line by line, and
	// says where it stops being the graph; else it says what the search
	// form says.
	bool checked_as_a_graph = true;
};

// A row that -c cannot read as a graph either.
Case
unreadable(Case c)
{
	c.checked_as_a_graph = false;
	return c;
}

// The search form and -c, each of a file, of standard input and of a pipe.
void
expect_case(const Case &c, const std::string &listed)
{
	Scratch dir;
	const std::string path = graph_file(dir, c.text, fixture_time);
	const std::string list =
	    std::to_string(c.second) + " " + std::to_string(c.n) + " ";
	write_file(dir / "file.list", list + path + "\n");
	write_file(dir / "dash.list", list + "-\n");
	const std::string tool = "doubling-chain-seed: ";
	if (!c.says.empty()) {
		const std::string line = ": " + c.says + "\n";
		expect_run(seed({path}), c.status, "", tool + path + line,
		           c.what);
		expect_run(seed({}, path), c.status, "",
		           tool + "standard input" + line, c.what);
		expect_run(shell_in(dir, "cat g.txt | doubling-chain-seed"),
		           c.status, "", tool + "standard input" + line,
		           c.what);
	}
	int status = c.status;
	std::string says = c.says;
	if (c.checked_as_a_graph) {
		says = listed;
		status = says.empty() ? 0 : 1;
	}
	// Where both forms name the line of a told second, they agree.
	if (!c.says.empty() && !c.other_count &&
	    c.says.find(" or ") == std::string::npos &&
	    c.says.find(of) != std::string::npos) {
		EXPECT_EQ(says, c.says) << c.what;
	}
	const std::string verdict = status == 0 ? ": OK\n" : ": FAILED\n";
	const std::string warning =
	    status == 0 ? "" : tool + "WARNING: 1 of 1 listed graphs FAILED\n";
	const std::string line = says.empty() ? "" : ": " + says + "\n";
	expect_run(seed({"-c", dir / "file.list"}), status, path + verdict,
	           (says.empty() ? "" : tool + path + line) + warning, c.what);
	for (const Result &r :
	     {seed({"-c", dir / "dash.list"}, path),
	      shell_in(dir, "cat g.txt | doubling-chain-seed -c "
	                    "dash.list")})
		expect_run(
		    r, status, "-" + verdict,
		    (says.empty() ? "" : tool + "standard input" + line) +
		        warning,
		    c.what);
}

// The cases in a few threads at once; -c's messages worked out first, as
// the plain reference draws from rand(), which one thread alone may.
void
expect_cases(const std::vector<Case> &cases)
{
	std::vector<std::string> listed;
	for (const Case &c : cases)
		listed.push_back(c.checked_as_a_graph
		                     ? listed_says(c.text, c.second, c.n)
		                     : "");
	in_threads(cases.size(), 4,
	           [&](size_t k) { expect_case(cases[k], listed[k]); });
}

TEST(Seed, RejectsWhatNoRunWrote)
{
	const std::string base = expected(1000, fixture_second);
	std::string nine_nine_nine = expected(999, fixture_second);
	nine_nine_nine.erase(
	    nine_nine_nine.rfind('\n', nine_nine_nine.size() - 2) + 1);
	auto first = [](long long lines) {
		return expected(1000, fixture_second, lines);
	};
	// The lines of the sources up to last: part 1 of a split.
	auto sources_to = [&](long long last) {
		std::string s;
		for (const std::string &l : lines(base))
			if (std::stoll(l.substr(1)) <= last)
				s += l + "\n";
		return s;
	};
	const std::string five = expected(5, fixture_second);
	const std::string told = " differs from" + of + "1797595200: it holds ";
	const std::string every = " every second's graph";
	const std::string goes_on = "goes on after line 8977, the end of" + of +
	                            "1797595200 on 1000 vertices";
	const std::string not_list =
	    "not a doubling-chain edge list: it does not start with \"v1 v2 "
	    "<weight>\"";
	const std::string too_few =
	    "too few lines to tell the second: it takes 4, and it has ";
	std::string binary(4096, '\0');
	for (size_t k = 0; k < binary.size(); k++)
		binary[k] = char(k * 7919 % 251);
	// Lines of 17 bytes, which the line by line compare takes in two
	// overlapping pieces of 16.
	const std::string wide = expected(20000, fixture_second);
	std::vector<std::string> w = lines(wide);
	ASSERT_EQ(w[14999].rfind("v1000 v17384 ", 0), 0u);
	expect_cases({
	    // Altered after the second is told.
	    {"a weight",
	     changed(base, [](auto &v) { v[499] = other_weight(v[499]); }), 1,
	     "line 500" + told +
	         "\"v50 v562 210\" where the graph has \"v50 v562 209\" or "
	         "\"v51 v52 209\""},
	    {"the last weight",
	     changed(base, [](auto &v) { v.back() = other_weight(v.back()); }),
	     1,
	     "line 8977" + told +
	         "\"v999 v1000 399\" where the graph has \"v999 v1000 398\""},
	    // A graph that ends at v3 v5 (n = 5) would go on after line 22,
	    // but line 22 differs first.
	    {"line 22's weight",
	     changed(base,
	             [](auto &v) {
		             ASSERT_EQ(v[21], "v3 v5 400");
		             v[21] = "v3 v5 401";
	             }),
	     1,
	     "line 22" + told +
	         "\"v3 v5 401\" where the graph has \"v3 v5 400\""},
	    // The search takes the first 16 weights: line 16 altered, or
	    // lost, is a search of the whole space, with the SeedSpace tests.
	    {"line 16's weight",
	     changed(base, [](auto &v) { v[15] = other_weight(v[15]); }), 1,
	     ""},
	    {"line 16 lost",
	     changed(base, [](auto &v) { v.erase(v.begin() + 15); }), 1, ""},
	    {"a weight of 1000 in line 16",
	     changed(base, [](auto &v) { set_weight(v[15], "1000"); }), 1,
	     "line 16" + told +
	         "\"v2 v34 1000\" where the graph has \"v2 v34 378\""},
	    {"line 17's weight",
	     changed(base, [](auto &v) { v[16] = other_weight(v[16]); }), 1,
	     "line 17" + told +
	         "\"v2 v66 418\" where the graph has \"v2 v66 417\""},
	    {"line 17 lost",
	     changed(base, [](auto &v) { v.erase(v.begin() + 16); }), 1,
	     "line 17" + told +
	         "\"v2 v130 831\" where the graph has \"v2 v66 417\""},
	    {"a leading zero",
	     changed(base,
	             [](auto &v) { v[9].insert(v[9].rfind(' ') + 1, "0"); }),
	     1,
	     "line 10" + told +
	         "\"v1 v513 0229\" where the graph has \"v1 v513 229\" or "
	         "\"v2 v3 229\""},
	    {"a weight of 1000 in line 5",
	     changed(base, [](auto &v) { set_weight(v[4], "1000"); }), 1,
	     "line 5" + told +
	         "\"v1 v17 1000\" where the graph has \"v1 v17 17\" or \"v2 v3 "
	         "17\""},
	    {"a digit more in line 5000",
	     changed(base, [](auto &v) { v[4999] += "7"; }), 1,
	     "line 5000" + told +
	         "\"v502 v506 1797\" where the graph has \"v502 v506 179\""},
	    {"a line missing",
	     changed(base, [](auto &v) { v.erase(v.begin() + 499); }), 1,
	     "line 500" + told +
	         "\"v51 v52 912\" where the graph has \"v50 v562 209\" or "
	         "\"v51 v52 209\""},
	    {"a line twice",
	     changed(base, [](auto &v) { v.insert(v.begin() + 499, v[499]); }),
	     1,
	     "line 501" + told +
	         "\"v50 v562 209\" where the graph has \"v51 v52 912\""},
	    {"two lines swapped",
	     changed(base, [](auto &v) { std::swap(v[499], v[500]); }), 1,
	     "line 500" + told +
	         "\"v51 v52 912\" where the graph has \"v50 v562 209\" or "
	         "\"v51 v52 209\""},
	    {"a carriage return in line 600",
	     changed(base, [](auto &v) { v[599] += "\r"; }), 1,
	     "line 600" + told +
	         "\"v60 v572 660\\r\" where the graph has \"v60 v572 660\" or "
	         "\"v61 v62 660\""},
	    {"a line of 17 bytes with its ninth changed",
	     changed(wide, [](auto &v) { v[14999].replace(8, 1, "8"); }), 1,
	     "line 15000" + told +
	         "\"v1000 v18384 562\" where the graph has \"v1000 v17384 "
	         "562\" "
	         "or \"v1001 v1002 562\"",
	     fixture_second, 20000},
	    {"a line far too long",
	     changed(base, [](auto &v) { v[4] += std::string(26, 'x'); }), 1,
	     "line 5" + told +
	         "\"v1 v17 17xxxxxxxxxxxxxxxxxxx\" where the graph has \"v1 "
	         "v17 17\" or \"v2 v3 17\""},
	    {"a NUL in a weight",
	     changed(base,
	             [](auto &v) {
		             ASSERT_EQ(v[499], "v50 v562 209");
		             v[499] = std::string("v50 v562 2\0"
		                                  "9",
		                                  12);
	             }),
	     1,
	     "line 500" + told +
	         "\"v50 v562 2\\09\" where the graph has \"v50 v562 209\" or "
	         "\"v51 v52 209\""},
	    // The graph on 999 vertices without its last line, listed on
	    // 1000 and on 0: it leaves the one at line 4880, where source 488
	    // has no step to 1000, and the other at its first line.
	    {"the graph on 999 cut, listed on 1000", nine_nine_nine, 1,
	     "cut short after line 8966 of" + of + "1797595200" + part_hint,
	     fixture_second, 1000, true},
	    {"the graph on 999 cut, listed on 0", nine_nine_nine, 1,
	     "cut short after line 8966 of" + of + "1797595200" + part_hint,
	     fixture_second, 0, true},
	    // Cut where a block of the writer's ends within a line, the
	    // rest of which the line-by-line compare must still expect.
	    {"cut at the end of a block",
	     expected(3000, fixture_second).substr(0, 225400), 1,
	     "cut short in line 15614 of" + of + "1797595200", fixture_second,
	     3000},
	    {"a line more",
	     changed(base, [](auto &v) { v.push_back("v999 v1001 5"); }), 1,
	     goes_on},
	    {"the graph twice", base + base, 1, goes_on},
	    {"an empty line more", base + "\n", 1, goes_on},
	    {"cut after a line", first(5000), 1,
	     "cut short after line 5000 of" + of + "1797595200"},
	    // Source 2's last line: a part may end there.
	    {"cut after line 20", first(20), 1,
	     "cut short after line 20 of" + of + "1797595200" + part_hint},
	    // Part 1 of 3 ends before the lines leave one count, part 1 of 2
	    // after: a part's end, in the line by line check and in the
	    // writer's blocks.
	    {"part 1 of 3", sources_to(333), 1,
	     "cut short after line 3330 of" + of + "1797595200" + part_hint},
	    {"part 1 of 2", sources_to(500), 1,
	     "cut short after line 4988 of" + of + "1797595200" + part_hint},
	    // Line 8975, "v998 v999 ...", would end a graph on 999 vertices,
	    // but "v996 v1000 ..." before it needs 1000.
	    {"cut after a chain edge", first(8975), 1,
	     "cut short after line 8975 of" + of + "1797595200"},
	    {"cut in the last line", base.substr(0, base.size() - 3), 1,
	     "cut short in line 8977 of" + of + "1797595200"},
	    {"the last line feed missing", base.substr(0, base.size() - 1), 1,
	     "cut short in line 8977 of" + of + "1797595200"},
	    // Line 10 is "v1 v513 ...", line 11 "v2 v3 ...".
	    {"cut in a destination", first(9) + "v1 v51", 1,
	     "cut short in line 10 of" + of + "1797595200"},
	    {"cut in a move's destination", first(10) + "v2 v", 1,
	     "cut short in line 11 of" + of + "1797595200"},
	    // Before four weights tell the second, a line that no second's
	    // graph has there.
	    {"a weight of 1000 in line 1",
	     changed(base, [](auto &v) { set_weight(v[0], "1000"); }), 1,
	     "line 1 differs from" + every},
	    {"line 1's weight",
	     changed(base, [](auto &v) { v[0] = other_weight(v[0]); }), 1, ""},
	    {"a weight of 0 in line 1",
	     changed(base, [](auto &v) { set_weight(v[0], "0"); }), 1,
	     "line 1 differs from" + every},
	    {"a weight of 1000 in line 2",
	     changed(base, [](auto &v) { set_weight(v[1], "1000"); }), 1,
	     "line 2 differs from" + every},
	    {"line 2 missing",
	     changed(base, [](auto &v) { v.erase(v.begin() + 1); }), 1,
	     "line 2 differs from" + every},
	    {"a weight of 1000 in line 3",
	     changed(base, [](auto &v) { set_weight(v[2], "1000"); }), 1,
	     "line 3 differs from" + every},
	    {"line 3 missing",
	     changed(base, [](auto &v) { v.erase(v.begin() + 2); }), 1,
	     "line 3 differs from" + every},
	    {"a space after line 3",
	     changed(base, [](auto &v) { v[2] += " "; }), 1,
	     "line 3 differs from" + every},
	    {"a weight of 1000 in line 4",
	     changed(base, [](auto &v) { set_weight(v[3], "1000"); }), 1,
	     "line 4 differs from" + every},
	    {"line 4 missing",
	     changed(base, [](auto &v) { v.erase(v.begin() + 3); }), 1,
	     "line 4 differs from" + every},
	    {"a sign",
	     changed(base,
	             [](auto &v) { v[1].insert(v[1].rfind(' ') + 1, "+"); }),
	     1, "line 2 differs from" + every},
	    // Only line 1's carriage return says the copy is Windows'.
	    {"a carriage return in line 2",
	     changed(base, [](auto &v) { v[1] += "\r"; }), 1,
	     "line 2 differs from" + every},
	    {"a move to a wrong destination",
	     changed(five,
	             [](auto &v) {
		             ASSERT_EQ(v[3], "v2 v3 673");
		             v[3] = "v2 v6 673";
	             }),
	     1, "line 4 differs from" + every, fixture_second, 5},
	    // Line 4 may step to v1 v9 or move to v2 v3; v1 v3 again is
	    // neither, though its destination is where a move would lead.
	    {"a move from a wrong source",
	     changed(five, [](auto &v) { v[3] = "v1 v3 673"; }), 1,
	     "line 4 differs from" + every, fixture_second, 5},
	    {"a chain without its links",
	     "v1 v2 5\nv2 v3 5\nv3 v4 5\nv4 v5 5\n", 1,
	     "line 2 differs from" + every},
	    {"the graph on 3 vertices and a line",
	     expected(3, fixture_second) + "v9 v9 9\n", 1,
	     "line 4 differs from" + every, fixture_second, 3},
	    // An unfinished last line is cut short only while it can still
	    // become the line the order allows there.
	    {"cut in a weight", first(3) + "v2 v3 6", 1,
	     "cut short in line 4, before its second can be told"},
	    {"cut after a source", first(3) + "v2 ", 1,
	     "cut short in line 4, before its second can be told"},
	    {"cut in a destination's v", first(3) + "v1 v", 1,
	     "cut short in line 4, before its second can be told"},
	    {"cut before a weight", first(3) + "v1 v9 ", 1,
	     "cut short in line 4, before its second can be told"},
	    {"cut after three digits", first(3) + "v1 v9 999", 1,
	     "cut short in line 4, before its second can be told"},
	    {"cut after four digits", first(3) + "v1 v9 1000", 1,
	     "line 4 differs from" + every},
	    {"cut in a wrong destination", first(3) + "v1 v8", 1,
	     "line 4 differs from" + every},
	    {"cut in a wrong line", first(3) + "v9 v9 5", 1,
	     "line 4 differs from" + every},
	    {"a wrong last line", first(3) + "v9 v9 5\n", 1,
	     "line 4 differs from" + every},
	    {"cut in a leading zero", first(3) + "v1 v9 0", 1,
	     "line 4 differs from" + every},
	    // What cannot tell a second.
	    {"empty", "", 2, not_list},
	    unreadable({"binary", binary, 2, not_list}),
	    unreadable({"numbers without v",
	                "1 2 79\n1 3 230\n1 5 432\n2 3 673\n", 2, not_list}),
	    unreadable({"line 1 missing",
	                changed(base, [](auto &v) { v.erase(v.begin()); }), 2,
	                not_list}),
	    {"the first line without its weight", "v1 v2 ", 2, not_list},
	    unreadable(
	        {"carriage returns", crlf(expected(10, 7)), 2,
	         "not a doubling-chain edge list: its first line ends in a "
	         "carriage return, as in a copy made for Windows",
	         7, 10}),
	    unreadable(
	        {"a carriage return after one line", "v1 v2 5\r\n", 2,
	         "not a doubling-chain edge list: its first line ends in a "
	         "carriage return, as in a copy made for Windows"}),
	    {"three lines", expected(3, 7), 2, too_few + "3", 7, 3},
	    {"two lines", expected(2, 7), 2, too_few + "1", 7, 2},
	    // Whole graphs that the next count's graph starts with, or that
	    // go on past an empty one, listed on those counts.
	    {"the graph on 3, listed on 4", expected(3, fixture_second), 2,
	     too_few + "3", fixture_second, 4},
	    {"the graph on 2, listed on 3", expected(2, fixture_second), 2,
	     too_few + "1", fixture_second, 3},
	    {"the graph on 2, listed on 1", expected(2, fixture_second), 2,
	     too_few + "1", fixture_second, 1},
	    {"the graph on 2, listed on 0", expected(2, fixture_second), 2,
	     too_few + "1", fixture_second, 0},
	    // Three lines, the second no second's: too few all the same.
	    {"three bad lines", "v1 v2 5\nv2 v3 5\nv3 v4 5\n", 2,
	     too_few + "3"},
	    // A weight of 0 on the first line still starts the edge list.
	    {"three lines, weight 0", "v1 v2 0\nv1 v3 5\nv2 v3 5\n", 2,
	     too_few + "3"},
	    // Each format's magic number, then what it might hold; gzip's
	    // alone, and one byte short of it.
	    unreadable({"gzip", std::string("\x1f\x8b\x08\0", 4) + "v1 v2 7", 2,
	                "it is compressed with gzip: read it through zcat"}),
	    unreadable({"gzip's magic alone", "\x1f\x8b", 2,
	                "it is compressed with gzip: read it through zcat"}),
	    unreadable({"gzip's first byte", "\x1f", 2, not_list}),
	    unreadable({"bzip2 -9", "BZh91AY&SYv1 v2 7", 2,
	                "it is compressed with bzip2: read it through bzcat"}),
	    unreadable({"bzip2 -1", "BZh11AY&SYv1 v2 7", 2,
	                "it is compressed with bzip2: read it through bzcat"}),
	    unreadable({"xz",
	                std::string("\xfd"
	                            "7zXZ\0",
	                            6) +
	                    "v1 v2 7",
	                2, "it is compressed with xz: read it through xzcat"}),
	    unreadable({"zstd", "\x28\xb5\x2f\xfdv1 v2 7", 2,
	                "it is compressed with zstd: read it through zstdcat"}),
	    unreadable({"a word", "x\n", 2, not_list}),
	    // A part starts at the first line of a source.
	    unreadable(
	        {"a part",
	         changed(base,
	                 [](auto &v) { v.erase(v.begin(), v.begin() + 10); }),
	         2,
	         "it starts at source 2, with \"v2 v3 890\", as a part of a "
	         "graph "
	         "does: a part is checked with -c and a line \"SECOND N K/P "
	         "FILE\""}),
	});
}

// What cannot be read at all: the system's reason.
TEST(Seed, RejectsWhatCannotBeRead)
{
	Scratch dir;
	expect_run(seed({dir / "missing"}), 2, "",
	           "doubling-chain-seed: " + dir / "missing" +
	               ": No such file or directory\n",
	           "missing");
	expect_run(seed({dir.path}), 2, "",
	           "doubling-chain-seed: " + dir.path + ": Is a directory\n",
	           "a directory");
}

// The graph on 10 vertices as if the edge (2, 10) did not exist, the
// other lines taking the weights in order. Each line on its own fits some
// count, but source 1's four steps need 9 or more and source 2's three
// fewer than 10, so (6, 10) in line 19 fits none.
TEST(Seed, EveryLineMustFitOneCount)
{
	std::vector<std::string> v = lines(expected(10, fixture_second));
	std::vector<std::string> weights;
	for (const std::string &l : v)
		weights.push_back(l.substr(l.rfind(' ') + 1));
	ASSERT_EQ(v[7].substr(0, 7), "v2 v10 ");
	v.erase(v.begin() + 7);
	for (size_t k = 0; k < v.size(); k++)
		set_weight(v[k], weights[k]);
	Scratch dir;
	std::string path = graph_file(dir, joined(v), fixture_time);
	expect_run(seed({path}), 1, "",
	           "doubling-chain-seed: " + path +
	               ": line 19 differs from the graph of second "
	               "1797595200: it holds \"v6 v10 371\" where the graph "
	               "has \"v7 v8 371\"\n",
	           "(2, 10) left out");
}

// A graph read from standard input where a first line has been taken
// already: its lines are counted, and its file size taken, from there.
TEST(Seed, StandardInputReadInPart)
{
	Scratch dir;
	std::vector<std::string> v = lines(expected(1000, fixture_second));
	v[499] = other_weight(v[499]);
	graph_file(dir, "hello\n" + joined(v), fixture_time);
	expect_run(shell_in(dir, "{ read -r junk; doubling-chain-seed; } < "
	                         "g.txt"),
	           1, "",
	           "doubling-chain-seed: standard input: line 500 differs from "
	           "the graph of second 1797595200: it holds \"v50 v562 210\" "
	           "where the graph has \"v50 v562 209\" or \"v51 v52 209\"\n");
}

} // namespace
