// doubling-chain-seed rejects a graph altered, cut short or gone on once
// its first lines have told its second, with status 1 and the line where
// it stops being that second's graph, and what no graph file is; nothing
// goes to standard output, and one whole line to standard error names the
// input. With -c, the second and count of a list line say which graph it
// must be.
#include "support/case_name.h"
#include "support/reject_table.h"

#include <gtest/gtest.h>

namespace
{

// The rows of RejectsWhatNoRunWrote, each a test; the suite's other tests
// share its fixture.
class SeedReject : public testing::TestWithParam<Rejection>
{
};

const Text base = [] { return expected(1000, fixture_second); };
// The graph on 999 vertices without its last line.
const Text nine_nine_nine = [] {
	std::string s = expected(999, fixture_second);
	s.erase(s.rfind('\n', s.size() - 2) + 1);
	return s;
};

// The first lines of the graph.
Text
first(long long lines)
{
	return [lines] { return expected(1000, fixture_second, lines); };
}

// The lines of the sources up to last: part 1 of a split.
Text
sources_to(long long last)
{
	return [last] {
		std::string s;
		for (const std::string &l : lines(base()))
			if (std::stoll(l.substr(1)) <= last)
				s += l + "\n";
		return s;
	};
}

const std::string goes_on =
    "goes on after line 8977, the end of" + of + "1797595200 on 1000 vertices";
// Lines of 17 bytes, which the line by line compare takes in two
// overlapping pieces of 16.
const Text wide = [] { return expected(20000, fixture_second); };

std::vector<Rejection>
rejections()
{
	return {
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
	     changed(wide,
	             [](auto &v) {
		             ASSERT_EQ(v[14999].rfind("v1000 v17384 ", 0), 0u);
		             v[14999].replace(8, 1, "8");
	             }),
	     1,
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
	     [] { return expected(3000, fixture_second).substr(0, 225400); }, 1,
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
	    {"cut in the last line",
	     [] {
		     std::string b = base();
		     return b.substr(0, b.size() - 3);
	     },
	     1, "cut short in line 8977 of" + of + "1797595200"},
	    {"the last line feed missing",
	     [] {
		     std::string b = base();
		     return b.substr(0, b.size() - 1);
	     },
	     1, "cut short in line 8977 of" + of + "1797595200"},
	    // Line 10 is "v1 v513 ...", line 11 "v2 v3 ...".
	    {"cut in a destination", first(9) + "v1 v51", 1,
	     "cut short in line 10 of" + of + "1797595200"},
	    {"cut in a move's destination", first(10) + "v2 v", 1,
	     "cut short in line 11 of" + of + "1797595200"},
	};
}

TEST_P(SeedReject, RejectsWhatNoRunWrote)
{
	expect_rejected(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, SeedReject, testing::ValuesIn(rejections()),
                         ByWhat());

// What cannot be read at all: the system's reason.
TEST_F(SeedReject, RejectsWhatCannotBeRead)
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
TEST_F(SeedReject, EveryLineMustFitOneCount)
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
TEST_F(SeedReject, StandardInputReadInPart)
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
