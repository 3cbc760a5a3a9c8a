// doubling-chain-seed rejects what no run wrote, with status 1 and the line
// where the graph stops being its second's, or any second's; and what
// cannot tell a second, with status 2. Either way nothing goes to standard
// output, and one whole line to standard error names the input.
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

void
expect_rejected(const Result &r, int status, const std::string &message,
                const std::string &what)
{
	EXPECT_TRUE(r.exited(status))
	    << what << ": " << r.status << " " << r.err;
	EXPECT_EQ(r.out, "") << what;
	EXPECT_EQ(r.err, message) << what;
}

TEST(Seed, RejectsWhatNoRunWrote)
{
	const std::string base = expected(1000, fixture_second);
	auto first = [](long long lines) {
		return expected(1000, fixture_second, lines);
	};
	const std::string five = expected(5, fixture_second);
	const std::string of = " the graph of second 1797595200";
	const std::string every = " every second's graph";
	const std::string goes_on =
	    "goes on after line 8977, the end of" + of + " on 1000 vertices";
	const std::string not_list =
	    "not a doubling-chain edge list: it does not start with \"v1 v2 "
	    "<weight>\"";
	const std::string too_few =
	    "too few lines to tell the second: it takes 4, and it has ";
	std::string binary(4096, '\0');
	for (size_t k = 0; k < binary.size(); k++)
		binary[k] = char(k * 7919 % 251);
	const struct {
		const char *what;
		std::string text;
		int status;
		std::string says;
	} cases[] = {
	    // Altered after the second is told.
	    {"a weight",
	     changed(base, [](auto &v) { v[499] = other_weight(v[499]); }), 1,
	     "line 500 differs from" + of},
	    {"the last weight",
	     changed(base, [](auto &v) { v.back() = other_weight(v.back()); }),
	     1, "line 8977 differs from" + of},
	    // A graph that ends at v3 v5 (n = 5) would go on after line 22,
	    // but line 22 differs first.
	    {"line 22's weight",
	     changed(base,
	             [](auto &v) {
		             ASSERT_EQ(v[21], "v3 v5 400");
		             v[21] = "v3 v5 401";
	             }),
	     1, "line 22 differs from" + of},
	    // The search takes the first 16 weights (line 16 altered is a
	    // search of the whole space, with the SeedSpace tests).
	    {"line 17's weight",
	     changed(base, [](auto &v) { v[16] = other_weight(v[16]); }), 1,
	     "line 17 differs from" + of},
	    {"a leading zero",
	     changed(base,
	             [](auto &v) { v[9].insert(v[9].rfind(' ') + 1, "0"); }),
	     1, "line 10 differs from" + of},
	    {"a weight of 1000 in line 5",
	     changed(base, [](auto &v) { set_weight(v[4], "1000"); }), 1,
	     "line 5 differs from" + of},
	    {"a line missing",
	     changed(base, [](auto &v) { v.erase(v.begin() + 499); }), 1,
	     "line 500 differs from" + of},
	    {"a line twice",
	     changed(base, [](auto &v) { v.insert(v.begin() + 499, v[499]); }),
	     1, "line 501 differs from" + of},
	    {"two lines swapped",
	     changed(base, [](auto &v) { std::swap(v[499], v[500]); }), 1,
	     "line 500 differs from" + of},
	    {"a carriage return in line 600",
	     changed(base, [](auto &v) { v[599] += "\r"; }), 1,
	     "line 600 differs from" + of},
	    {"a line more",
	     changed(base, [](auto &v) { v.push_back("v999 v1001 5"); }), 1,
	     goes_on},
	    {"the graph twice", base + base, 1, goes_on},
	    {"an empty line more", base + "\n", 1, goes_on},
	    {"cut after a line", first(5000), 1,
	     "cut short after line 5000 of" + of},
	    // Line 8975, "v998 v999 ...", would end a graph on 999 vertices,
	    // but "v996 v1000 ..." before it needs 1000.
	    {"cut after a chain edge", first(8975), 1,
	     "cut short after line 8975 of" + of},
	    {"cut in the last line", base.substr(0, base.size() - 3), 1,
	     "cut short in line 8977 of" + of},
	    // Line 10 is "v1 v513 ...".
	    {"cut in a destination", first(9) + "v1 v51", 1,
	     "cut short in line 10 of" + of},
	    // Before four weights tell the second, a line that no second's
	    // graph has there.
	    {"a weight of 1000 in line 1",
	     changed(base, [](auto &v) { set_weight(v[0], "1000"); }), 1,
	     "line 1 differs from" + every},
	    {"a weight of 0 in line 1",
	     changed(base, [](auto &v) { set_weight(v[0], "0"); }), 1,
	     "line 1 differs from" + every},
	    {"a weight of 1000 in line 2",
	     changed(base, [](auto &v) { set_weight(v[1], "1000"); }), 1,
	     "line 2 differs from" + every},
	    {"line 2 missing",
	     changed(base, [](auto &v) { v.erase(v.begin() + 1); }), 1,
	     "line 2 differs from" + every},
	    {"a space after line 3",
	     changed(base, [](auto &v) { v[2] += " "; }), 1,
	     "line 3 differs from" + every},
	    {"a weight of 1000 in line 4",
	     changed(base, [](auto &v) { set_weight(v[3], "1000"); }), 1,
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
	     1, "line 4 differs from" + every},
	    // Line 4 may step to v1 v9 or move to v2 v3; v1 v3 again is
	    // neither, though its destination is where a move would lead.
	    {"a move from a wrong source",
	     changed(five, [](auto &v) { v[3] = "v1 v3 673"; }), 1,
	     "line 4 differs from" + every},
	    {"a chain without its links",
	     "v1 v2 5\nv2 v3 5\nv3 v4 5\nv4 v5 5\n", 1,
	     "line 2 differs from" + every},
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
	    {"binary", binary, 2, not_list},
	    {"numbers without v", "1 2 79\n1 3 230\n1 5 432\n2 3 673\n", 2,
	     not_list},
	    {"the first line without its weight", "v1 v2 ", 2, not_list},
	    {"carriage returns", crlf(expected(10, 7)), 2,
	     "not a doubling-chain edge list: its first line ends in a "
	     "carriage return, as in a copy made for Windows"},
	    {"three lines", expected(3, 7), 2, too_few + "3"},
	    {"two lines", expected(2, 7), 2, too_few + "1"},
	    // Three lines, the second no second's: too few all the same.
	    {"three bad lines", "v1 v2 5\nv2 v3 5\nv3 v4 5\n", 2,
	     too_few + "3"},
	    // A weight of 0 on the first line still starts the edge list.
	    {"three lines, weight 0", "v1 v2 0\nv1 v3 5\nv2 v3 5\n", 2,
	     too_few + "3"},
	    // Each format's magic number, then what it might hold; gzip's
	    // alone, and one byte short of it.
	    {"gzip", std::string("\x1f\x8b\x08\0", 4) + "v1 v2 7", 2,
	     "it is compressed with gzip: read it through zcat"},
	    {"gzip's magic alone", "\x1f\x8b", 2,
	     "it is compressed with gzip: read it through zcat"},
	    {"gzip's first byte", "\x1f", 2, not_list},
	    {"bzip2 -9", "BZh91AY&SYv1 v2 7", 2,
	     "it is compressed with bzip2: read it through bzcat"},
	    {"bzip2 -1", "BZh11AY&SYv1 v2 7", 2,
	     "it is compressed with bzip2: read it through bzcat"},
	    {"xz",
	     std::string("\xfd"
	                 "7zXZ\0",
	                 6) +
	         "v1 v2 7",
	     2, "it is compressed with xz: read it through xzcat"},
	    {"zstd", "\x28\xb5\x2f\xfdv1 v2 7", 2,
	     "it is compressed with zstd: read it through zstdcat"},
	};
	for (auto &c : cases) {
		Scratch dir;
		std::string path = graph_file(dir, c.text, fixture_time);
		expect_rejected(seed({path}), c.status,
		                "doubling-chain-seed: " + path + ": " + c.says +
		                    "\n",
		                c.what);
		expect_rejected(
		    seed({}, path), c.status,
		    "doubling-chain-seed: standard input: " + c.says + "\n",
		    c.what);
	}
}

// What cannot be read at all: the system's reason.
TEST(Seed, RejectsWhatCannotBeRead)
{
	Scratch dir;
	expect_rejected(seed({dir / "missing"}), 2,
	                "doubling-chain-seed: " + dir / "missing" +
	                    ": No such file or directory\n",
	                "missing");
	expect_rejected(seed({dir.path}), 2,
	                "doubling-chain-seed: " + dir.path +
	                    ": Is a directory\n",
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
	expect_rejected(seed({path}), 1,
	                "doubling-chain-seed: " + path +
	                    ": line 19 differs from the graph of second "
	                    "1797595200\n",
	                "(2, 10) left out");
}

// The answer is found but cannot be written: status 2 and a message, not
// a silent success.
TEST(Seed, FailedWriteOfTheAnswerExitsTwo)
{
	Scratch dir;
	Options opt;
	opt.program = DOUBLING_CHAIN_SEED;
	opt.args = {
	    graph_file(dir, expected(100, fixture_second), fixture_time)};
	opt.out_to = "/dev/full";
	Result r = run(opt);
	EXPECT_TRUE(r.exited(2)) << r.status;
	EXPECT_EQ(r.err, "doubling-chain-seed: write error: No space left on "
	                 "device\n");
}

} // namespace
