// doubling-chain-seed rejects first lines that no second's graph has,
// status 1, and what cannot tell a second, status 2: not this edge list,
// compressed, a copy made for Windows, a part, too few lines. Given the
// second and count, -c checks what it can as a graph.
#include "support/case_name.h"
#include "support/reject_table.h"

#include <gtest/gtest.h>

namespace
{

class SeedFirstLines : public testing::TestWithParam<Rejection>
{
};

const Text base = [] { return expected(1000, fixture_second); };

// The first lines of the graph.
std::string
first(long long lines)
{
	return expected(1000, fixture_second, lines);
}

std::vector<Rejection>
first_lines()
{
	const std::string five = expected(5, fixture_second);
	std::string binary(4096, '\0');
	for (size_t k = 0; k < binary.size(); k++)
		binary[k] = char(k * 7919 % 251);
	return {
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
	    // Only the carriage return that ends line 1 says the copy is
	    // Windows'.
	    {"a carriage return in line 2",
	     changed(base, [](auto &v) { v[1] += "\r"; }), 1,
	     "line 2 differs from" + every},
	    {"a carriage return within line 1",
	     changed(base, [](auto &v) { v[0] += "\rx"; }), 1,
	     "line 1 differs from" + every},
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
	    // The empty graph is every second's alike.
	    {"empty", "", 2,
	     "it is empty, the doubling chain on 0 or 1 vertex that every "
	     "second writes: it holds no line to tell a second by"},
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
	};
}

TEST_P(SeedFirstLines, RejectsFirstLinesNoRunWrote)
{
	expect_rejected(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, SeedFirstLines, testing::ValuesIn(first_lines()),
                         ByWhat());

} // namespace
