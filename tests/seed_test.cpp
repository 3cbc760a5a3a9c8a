// doubling-chain-seed finds the second that made a graph and checks every
// byte of it against that second's run, or says why it cannot.
#include "driver.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The answer on standard output and nothing else, for the file named and
// for the same file as standard input.
void
expect_found(const std::string &path, const std::string &answer)
{
	for (const Result &r :
	     {seed({path}), seed({"-"}, path), seed({}, path)}) {
		EXPECT_TRUE(r.exited(0)) << answer << " " << r.err;
		EXPECT_EQ(r.out, answer + "\n");
		EXPECT_EQ(r.err, "");
	}
}

TEST(Seed, FindsTheSecondAndTheCount)
{
	const struct {
		unsigned second;
		long long n;
		time_t mtime;
	} cases[] = {
	    {1797595200u, 1000, 1797595203}, // written 3 s after it began
	    {4000000000u, 1000, 4000000003}, // 2096
	    {4294967295u, 100, 2},           // the search wraps past 0
	    {2u, 4, 5},                      // the fewest edges that tell
	    {12345u, 100001, 12346},         // every digit carry
	};
	for (auto &c : cases) {
		Scratch dir;
		std::string path =
		    graph_file(dir, expected(c.n, c.second), c.mtime);
		expect_found(path, std::to_string(c.second) + " " +
		                       std::to_string(c.n));
	}
}

// glibc seeds 0 and 1 alike, so either is the right answer.
TEST(Seed, SecondZeroIsSecondOne)
{
	Scratch dir;
	Result r = seed({graph_file(dir, expected(50, 0), 5)});
	EXPECT_TRUE(r.exited(0)) << r.err;
	EXPECT_TRUE(r.out == "0 50\n" || r.out == "1 50\n") << r.out;
}

// From a pipe the search starts now: a graph just made is found at once.
TEST(Seed, PipeOfAFreshGraph)
{
	Scratch dir;
	Options opt;
	opt.args = {"1000"};
	opt.out_to = dir / "g.txt";
	std::string want;
	unsigned second;
	ASSERT_TRUE(run_seeded(opt, 1000, &want, -1, &second).exited(0));
	Result r = shell("cat " + quote(dir / "g.txt") + " | " +
	                 quote(DOUBLING_CHAIN_SEED));
	EXPECT_TRUE(r.exited(0)) << r.err;
	EXPECT_EQ(r.out, std::to_string(second) + " 1000\n");
	EXPECT_EQ(r.err, "");
}

// The lines of the graph of 1797595200 on 1000 vertices, changed.
using Change = std::function<void(std::vector<std::string> &)>;

// Anything but what the second wrote: status 1, nothing on standard
// output, one line on standard error naming the input, the second and
// where the graph stops being that second's.
TEST(Seed, AlteredOrCutShortExitsOne)
{
	const std::string base = expected(1000, 1797595200u);
	const std::string second = " the graph of second 1797595200\n";
	const struct {
		const char *what;
		Change change;
		const char *found; // the end of the message
	} cases[] = {
	    {"a weight", [](auto &v) { v[499] = other_weight(v[499]); },
	     "line 500 differs from"},
	    {"the last weight",
	     [](auto &v) { v.back() = other_weight(v.back()); },
	     "line 8977 differs from"},
	    {"a leading zero",
	     [](auto &v) { v[9].insert(v[9].rfind(' ') + 1, "0"); },
	     "line 10 differs from"},
	    {"a line missing", [](auto &v) { v.erase(v.begin() + 499); },
	     "line 500 differs from"},
	    {"a line twice", [](auto &v) { v.insert(v.begin() + 499, v[499]); },
	     "line 501 differs from"},
	    {"two lines swapped", [](auto &v) { std::swap(v[499], v[500]); },
	     "line 500 differs from"},
	    {"a carriage return", [](auto &v) { v[599] += "\r"; },
	     "line 600 differs from"},
	    {"a line more", [](auto &v) { v.push_back("v999 v1001 5"); },
	     "line 8978 differs from"},
	    {"the graph twice",
	     [](auto &v) { v.insert(v.end(), v.begin(), v.end()); },
	     "line 8978 differs from"},
	    {"cut after a line", [](auto &v) { v.resize(5000); },
	     "cut short after line 5000 of"},
	    // Line 8975, "v998 v999 ...", would end a graph on 999 vertices,
	    // but "v996 v1000 ..." before it needs 1000.
	    {"cut after a chain edge", [](auto &v) { v.resize(8975); },
	     "cut short after line 8975 of"},
	};
	for (auto &c : cases) {
		std::vector<std::string> v = lines(base);
		c.change(v);
		Scratch dir;
		std::string path = graph_file(dir, joined(v), 1797595203);
		Result r = seed({path});
		EXPECT_TRUE(r.exited(1)) << c.what << " " << r.err;
		EXPECT_EQ(r.out, "") << c.what;
		EXPECT_EQ(r.err, "doubling-chain-seed: " + path + ": " +
		                     c.found + second)
		    << c.what;
	}

	// Cut in the middle of a line, as a full disk leaves it.
	Scratch dir;
	std::string path =
	    graph_file(dir, base.substr(0, base.size() - 3), 1797595203);
	Result r = seed({path});
	EXPECT_TRUE(r.exited(1));
	EXPECT_EQ(r.err, "doubling-chain-seed: " + path +
	                     ": cut short in line 8977 of" + second);
}

// What cannot tell a second: status 2, nothing on standard output, one
// line on standard error naming the input.
TEST(Seed, CannotTellExitsTwo)
{
	Scratch dir;
	write_file(dir / "empty", "");
	write_file(dir / "three", expected(3, 7));
	write_file(dir / "two", expected(2, 7));
	write_file(dir / "plain",
	           "1 2 79\n1 3 230\n1 5 432\n2 3 673\n2 4 17\n");
	std::string crlf = expected(10, 7);
	for (size_t at = 0; (at = crlf.find('\n', at)) != std::string::npos;
	     at += 2)
		crlf.insert(at, "\r");
	write_file(dir / "crlf", crlf);
	std::string binary(4096, '\0');
	for (size_t k = 0; k < binary.size(); k++)
		binary[k] = char(k * 7919 % 251);
	write_file(dir / "binary", binary);
	const struct {
		std::vector<std::string> args;
		std::string in, says;
	} cases[] = {
	    {{dir / "missing"}, "", dir / "missing: No such file or directory"},
	    {{dir.path}, "", dir.path + ": Is a directory"},
	    {{dir / "empty"}, "", dir / "empty: not a doubling-chain"},
	    {{dir / "binary"}, "", dir / "binary: not a doubling-chain"},
	    {{dir / "plain"}, "", dir / "plain: not a doubling-chain"},
	    {{dir / "crlf"}, "", dir / "crlf: not a doubling-chain"},
	    {{dir / "three"}, "", dir / "three: too few edges"},
	    {{}, dir / "two", "standard input: too few edges"},
	    {{"-"}, dir / "binary", "standard input: not a doubling-chain"},
	    {{dir / "two", dir / "three"},
	     "",
	     "usage: doubling-chain-seed [FILE]"},
	    {{"--help"}, "", "usage: doubling-chain-seed [FILE]"},
	};
	for (auto &c : cases) {
		Result r = seed(c.args, c.in.empty() ? "/dev/null" : c.in);
		EXPECT_TRUE(r.exited(2)) << c.says << " " << r.err;
		EXPECT_EQ(r.out, "") << c.says;
		EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
		EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
	}
}

} // namespace
