// doubling-chain-seed finds the second that made a graph and checks every
// byte of it against that second's run, or says why it cannot; and it makes
// the graph of a given second again.
#include "driver.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

namespace
{

// The graph text in dir/g.txt, with the file time a copy of it might
// have; returns the path.
std::string
graph_file(const Scratch &dir, const std::string &text, time_t mtime)
{
	std::string path = dir / "g.txt";
	write_file(path, text);
	struct timespec t[2] = {{mtime, 0}, {mtime, 0}};
	if (utimensat(AT_FDCWD, path.c_str(), t, 0) != 0)
		throw std::runtime_error("cannot set the time of " + path);
	return path;
}

// doubling-chain-seed with these arguments and standard input.
Result
seed(std::vector<std::string> args, const std::string &in = "/dev/null",
     int timeout_seconds = 60)
{
	Options opt;
	opt.program = DOUBLING_CHAIN_SEED;
	opt.args = std::move(args);
	opt.in_from = in;
	opt.timeout_seconds = timeout_seconds;
	return run(opt);
}

// The edge line with another weight, still from 1 to 999.
std::string
other_weight(const std::string &line)
{
	size_t at = line.rfind(' ') + 1;
	return line.substr(0, at) +
	       std::to_string(std::stoi(line.substr(at)) % 999 + 1);
}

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
	    {86399u, 1000, 86299},           // a file time before the run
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

// Two seeds that draw the same first four weights: the four lines they
// share tell which the search comes to first. It starts a day above the
// file's time and goes down, so 1797168269 and 1797453424 show its start
// and direction. 1840924015 and 1840966346 lie in one aligned block of
// 65536 seeds (bench/same-four found them): the answer must be the first
// in the search's order whichever piece of the search holds them, however
// its threads run.
TEST(Seed, TheFirstOfTwoSeedsWithTheSameStart)
{
	const struct {
		unsigned low, high;
		time_t mtime;
		unsigned found;
	} cases[] = {
	    // A file time a little before the run.
	    {1797168269u, 1797453424u, 1797168269 - 1000, 1797168269u},
	    // The other is days above.
	    {1797168269u, 1797453424u, 1797168269 + 1000, 1797168269u},
	    // The other is less than a day above.
	    {1797168269u, 1797453424u, 1797453424 - 1000, 1797453424u},
	    {1797168269u, 1797453424u, 1797453424 + 5, 1797453424u},
	    // Both in a piece of their own.
	    {1840924015u, 1840966346u, 1840966346 + 10, 1840966346u},
	    // Both in the first piece.
	    {1840924015u, 1840966346u, 1840966346 + 5 - 86400, 1840966346u},
	    // The lower in the first piece, the higher in the last.
	    {1840924015u, 1840966346u, 1840924015 + 5 - 86400, 1840924015u},
	};
	for (auto &c : cases) {
		const std::string four = expected(5, c.low, 4);
		ASSERT_EQ(four, expected(5, c.high, 4));
		Scratch dir;
		std::string path = graph_file(dir, four, c.mtime);
		Result r = seed({path});
		EXPECT_TRUE(r.exited(1)) << c.mtime << " " << r.err;
		EXPECT_EQ(r.err, "doubling-chain-seed: " + path +
		                     ": cut short after line 4 of the graph of "
		                     "second " +
		                     std::to_string(c.found) + "\n")
		    << c.mtime;
	}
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

// Another rand() in the place of glibc's, in both programs: the model does
// not fit it, so the C library's own srand and rand search, and the graph
// is found all the same.
TEST(Seed, AnotherRandIsSearchedSeedBySeed)
{
	// By name and library path: LD_PRELOAD splits a path at spaces.
	std::string lib = OTHER_RAND;
	std::string other =
	    "LD_LIBRARY_PATH=" + quote(lib.substr(0, lib.rfind('/'))) +
	    " LD_PRELOAD=" + quote(lib.substr(lib.rfind('/') + 1)) + " ";
	Scratch dir;
	std::string path = dir / "g.txt";
	time_t before = time(nullptr);
	Result r =
	    shell(user_env() + other + "doubling-chain 1000 > " + quote(path) +
	          "\n" + other + "doubling-chain-seed " + quote(path));
	time_t after = time(nullptr);
	ASSERT_TRUE(r.exited(0)) << r.err;
	unsigned second = unsigned(std::stoul(r.out));
	EXPECT_TRUE(second >= unsigned(before) && second <= unsigned(after))
	    << r.out;
	EXPECT_EQ(r.out, std::to_string(second) + " 1000\n");
	EXPECT_EQ(r.err, "");
	EXPECT_TRUE(read_file(path) != expected(1000, second))
	    << "the graph has glibc's weights";
}

// The lines of the graph of 1797595200 on 1000 vertices, changed.
using Change = std::function<void(std::vector<std::string> &)>;

// The weight of an edge line set to w, which may be out of range.
void
set_weight(std::string &line, const std::string &w)
{
	line = line.substr(0, line.rfind(' ') + 1) + w;
}

// Anything but what a second wrote: status 1, nothing on standard output,
// one line on standard error naming the input and the line where the graph
// stops being that second's, or any second's.
TEST(Seed, AlteredOrCutShortExitsOne)
{
	const std::string base = expected(1000, 1797595200u);
	const std::string of = " the graph of second 1797595200";
	const std::string every = " every second's graph";
	const struct {
		const char *what;
		Change change;
		std::string says;
	} cases[] = {
	    {"a weight", [](auto &v) { v[499] = other_weight(v[499]); },
	     "line 500 differs from" + of},
	    {"the last weight",
	     [](auto &v) { v.back() = other_weight(v.back()); },
	     "line 8977 differs from" + of},
	    {"a leading zero",
	     [](auto &v) { v[9].insert(v[9].rfind(' ') + 1, "0"); },
	     "line 10 differs from" + of},
	    {"a weight of 1000 in line 5",
	     [](auto &v) { set_weight(v[4], "1000"); },
	     "line 5 differs from" + of},
	    {"a line missing", [](auto &v) { v.erase(v.begin() + 499); },
	     "line 500 differs from" + of},
	    {"a line twice", [](auto &v) { v.insert(v.begin() + 499, v[499]); },
	     "line 501 differs from" + of},
	    {"two lines swapped", [](auto &v) { std::swap(v[499], v[500]); },
	     "line 500 differs from" + of},
	    {"a carriage return", [](auto &v) { v[599] += "\r"; },
	     "line 600 differs from" + of},
	    {"a line more", [](auto &v) { v.push_back("v999 v1001 5"); },
	     "goes on after line 8977, the end of" + of + " on 1000 vertices"},
	    {"the graph twice",
	     [](auto &v) { v.insert(v.end(), v.begin(), v.end()); },
	     "goes on after line 8977, the end of" + of + " on 1000 vertices"},
	    {"an empty line more", [](auto &v) { v.push_back(""); },
	     "goes on after line 8977, the end of" + of + " on 1000 vertices"},
	    {"cut after a line", [](auto &v) { v.resize(5000); },
	     "cut short after line 5000 of" + of},
	    // Line 8975, "v998 v999 ...", would end a graph on 999 vertices,
	    // but "v996 v1000 ..." before it needs 1000.
	    {"cut after a chain edge", [](auto &v) { v.resize(8975); },
	     "cut short after line 8975 of" + of},
	    // Before four weights tell the second, a line that no second's
	    // graph has there.
	    {"a weight of 1000 in line 1",
	     [](auto &v) { set_weight(v[0], "1000"); },
	     "line 1 differs from" + every},
	    {"a weight of 0 in line 1", [](auto &v) { set_weight(v[0], "0"); },
	     "line 1 differs from" + every},
	    {"a weight of 1000 in line 2",
	     [](auto &v) { set_weight(v[1], "1000"); },
	     "line 2 differs from" + every},
	    {"line 2 missing", [](auto &v) { v.erase(v.begin() + 1); },
	     "line 2 differs from" + every},
	    {"a space after line 3", [](auto &v) { v[2] += " "; },
	     "line 3 differs from" + every},
	    {"a weight of 1000 in line 4",
	     [](auto &v) { set_weight(v[3], "1000"); },
	     "line 4 differs from" + every},
	    {"a sign", [](auto &v) { v[1].insert(v[1].rfind(' ') + 1, "+"); },
	     "line 2 differs from" + every},
	    {"a move to a wrong destination",
	     [](auto &v) {
		     v = lines(expected(5, 1797595200u));
		     ASSERT_EQ(v[3], "v2 v3 673");
		     v[3] = "v2 v6 673";
	     },
	     "line 4 differs from" + every},
	    {"a chain without its links",
	     [](auto &v) {
		     v = {"v1 v2 5", "v2 v3 5", "v3 v4 5", "v4 v5 5"};
	     },
	     "line 2 differs from" + every},
	};
	for (auto &c : cases) {
		std::vector<std::string> v = lines(base);
		c.change(v);
		Scratch dir;
		std::string path = graph_file(dir, joined(v), 1797595203);
		Result r = seed({path});
		EXPECT_TRUE(r.exited(1)) << c.what << " " << r.err;
		EXPECT_EQ(r.out, "") << c.what;
		EXPECT_EQ(r.err,
		          "doubling-chain-seed: " + path + ": " + c.says + "\n")
		    << c.what;
	}
}

// Cut in the middle of a line, as a full disk leaves it.
TEST(Seed, CutInALineExitsOne)
{
	const std::string base = expected(1000, 1797595200u);
	auto first = [](long long lines) {
		return expected(1000, 1797595200u, lines);
	};
	const struct {
		std::string text, says;
	} cases[] = {
	    {base.substr(0, base.size() - 3),
	     "cut short in line 8977 of the graph of second 1797595200"},
	    // Line 10 is "v1 v513 ...".
	    {first(9) + "v1 v51",
	     "cut short in line 10 of the graph of second 1797595200"},
	    {first(3) + "v2 v3 6",
	     "cut short in line 4, before its second can be told"},
	    {first(3) + "v2 ",
	     "cut short in line 4, before its second can be told"},
	    {first(3) + "v1 v",
	     "cut short in line 4, before its second can be told"},
	    {first(3) + "v1 v9 ",
	     "cut short in line 4, before its second can be told"},
	};
	for (auto &c : cases) {
		Scratch dir;
		std::string path = graph_file(dir, c.text, 1797595203);
		Result r = seed({path});
		EXPECT_TRUE(r.exited(1)) << r.err;
		EXPECT_EQ(r.err, "doubling-chain-seed: " + path + ": " +
		                     c.says + "\n");
	}
}

// The graph on 10 vertices as if the edge (2, 10) did not exist, the
// other lines taking the weights in order. Each line on its own fits some
// count, but source 1's four steps need 9 or more and source 2's three
// fewer than 10, so (6, 10) in line 19 fits none.
TEST(Seed, EveryLineMustFitOneCount)
{
	std::vector<std::string> v = lines(expected(10, 1797595200u));
	std::vector<std::string> weights;
	for (const std::string &l : v)
		weights.push_back(l.substr(l.rfind(' ') + 1));
	ASSERT_EQ(v[7].substr(0, 7), "v2 v10 ");
	v.erase(v.begin() + 7);
	for (size_t k = 0; k < v.size(); k++)
		set_weight(v[k], weights[k]);
	Scratch dir;
	std::string path = graph_file(dir, joined(v), 1797595203);
	Result r = seed({path});
	EXPECT_TRUE(r.exited(1)) << r.err;
	EXPECT_EQ(r.err, "doubling-chain-seed: " + path +
	                     ": line 19 differs from the graph of second "
	                     "1797595200\n");
}

// What cannot tell a second: status 2, nothing on standard output, one
// line on standard error naming the input.
TEST(Seed, CannotTellExitsTwo)
{
	Scratch dir;
	write_file(dir / "empty", "");
	write_file(dir / "three", expected(3, 7));
	write_file(dir / "two", expected(2, 7));
	// Three lines, the second no second's: too few to tell, all the same.
	write_file(dir / "bad-three", "v1 v2 5\nv2 v3 5\nv3 v4 5\n");
	// A weight of 0 on the first line still starts the edge list.
	write_file(dir / "zero-three", "v1 v2 0\nv1 v3 5\nv2 v3 5\n");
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
	// Each format's magic number, then what it might hold.
	write_file(dir / "gzip", std::string("\x1f\x8b\x08\0", 4) + "v1 v2 7");
	write_file(dir / "bzip2", "BZh91AY&SYv1 v2 7");
	write_file(dir / "xz", std::string("\xfd"
	                                   "7zXZ\0",
	                                   6) +
	                           "v1 v2 7");
	write_file(dir / "zstd", "\x28\xb5\x2f\xfdv1 v2 7");
	const struct {
		std::vector<std::string> args;
		std::string in, says;
	} cases[] = {
	    {{dir / "missing"}, "", dir / "missing: No such file or directory"},
	    {{dir.path}, "", dir.path + ": Is a directory"},
	    {{dir / "empty"}, "", dir / "empty: not a doubling-chain"},
	    {{dir / "binary"}, "", dir / "binary: not a doubling-chain"},
	    {{dir / "plain"}, "", dir / "plain: not a doubling-chain"},
	    {{dir / "crlf"},
	     "",
	     dir / "crlf: not a doubling-chain edge list: its first line ends "
	           "in a carriage return"},
	    {{dir / "three"},
	     "",
	     dir / "three: too few lines to tell the second: it takes 4, and "
	           "it has 3"},
	    {{dir / "bad-three"}, "", dir / "bad-three: too few lines"},
	    {{dir / "zero-three"}, "", dir / "zero-three: too few lines"},
	    {{}, dir / "two", "standard input: too few lines"},
	    {{"-"}, dir / "binary", "standard input: not a doubling-chain"},
	    {{dir / "gzip"},
	     "",
	     dir / "gzip: it is compressed with gzip: read it through zcat"},
	    {{dir / "bzip2"},
	     "",
	     dir / "bzip2: it is compressed with bzip2: read it through bzcat"},
	    {{dir / "xz"},
	     "",
	     dir / "xz: it is compressed with xz: read it through xzcat"},
	    {{"-"},
	     dir / "zstd",
	     "standard input: it is compressed with zstd: read it through "
	     "zstdcat"},
	    {{dir / "two", dir / "three"},
	     "",
	     "doubling-chain-seed: extra operand \"" + dir / "three" + "\""},
	};
	for (auto &c : cases) {
		Result r = seed(c.args, c.in.empty() ? "/dev/null" : c.in);
		EXPECT_TRUE(r.exited(2)) << c.says << " " << r.err;
		EXPECT_EQ(r.out, "") << c.says;
		EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
		EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
	}
}

// The answer is found but cannot be written: status 2 and a message, not
// a silent success.
TEST(Seed, FailedWriteOfTheAnswerExitsTwo)
{
	Scratch dir;
	Options opt;
	opt.program = DOUBLING_CHAIN_SEED;
	opt.args = {graph_file(dir, expected(100, 1797595200u), 1797595203)};
	opt.out_to = "/dev/full";
	Result r = run(opt);
	EXPECT_TRUE(r.exited(2)) << r.status;
	EXPECT_EQ(r.err, "doubling-chain-seed: write error: No space left on "
	                 "device\n");
}

// Searches that cover much or all of the 2^32 seeds.
TEST(SeedSpace, FindsGraphsCopiedToday)
{
	for (unsigned second : {1234567890u, 4000000000u, 2u}) {
		Scratch dir;
		std::string path =
		    graph_file(dir, expected(1000, second), time(nullptr));
		Result r = seed({path}, "/dev/null", 300);
		EXPECT_TRUE(r.exited(0)) << second << " " << r.err;
		EXPECT_EQ(r.out, std::to_string(second) + " 1000\n");
		EXPECT_EQ(r.err, "");
	}
}

// Where the answer comes late in the search's order: after a seed that
// draws the same first four weights (1797168269 is met long before
// 1797453424), and as the very last seed, one above the start.
TEST(SeedSpace, AnswersLateInTheOrder)
{
	const struct {
		unsigned second;
		time_t mtime;
	} cases[] = {
	    {1797453424u, 1797169269},
	    {1797595200u, 1797595200 - 86401},
	};
	for (auto &c : cases) {
		Scratch dir;
		std::string path =
		    graph_file(dir, expected(1000, c.second), c.mtime);
		Result r = seed({path}, "/dev/null", 300);
		EXPECT_TRUE(r.exited(0)) << c.second << " " << r.err;
		EXPECT_EQ(r.out, std::to_string(c.second) + " 1000\n");
		EXPECT_EQ(r.err, "");
	}
}

// A first weight changed: only the whole space can say that no second
// wrote it.
TEST(SeedSpace, NoSecondAfterTheWholeSpace)
{
	std::vector<std::string> v = lines(expected(1000, 1797595200u));
	v[0] = other_weight(v[0]);
	Scratch dir;
	std::string path = graph_file(dir, joined(v), 1797595203);
	Result r = seed({path}, "/dev/null", 300);
	EXPECT_TRUE(r.exited(1)) << r.err;
	EXPECT_EQ(r.out, "");
	EXPECT_EQ(r.err, "doubling-chain-seed: " + path +
	                     ": no second from 0 to 4294967295 draws the "
	                     "weights of its first 16 lines\n");
}

// --make writes the graph of a given second again, and the options are
// taken as Unix tools take them.

// Byte for byte what the generator writes when its clock is pinned to the
// second, for seconds where glibc's seeding changes course and one of
// today, and for counts from the empty graph to one of many blocks.
TEST(Make, WritesWhatThePinnedGeneratorWrites)
{
	if (!installed("faketime"))
		GTEST_SKIP() << "faketime is not installed (Debian package "
		                "faketime): the generator is pinned with it";
	const unsigned today = unsigned(time(nullptr)) - 3600;
	for (unsigned second :
	     {0u, 1u, 2147483647u, 2147483648u, 4294967295u, today}) {
		for (long long n : {0, 1, 2, 3, 10, 1000, 65537}) {
			std::string s = std::to_string(second),
			            count = std::to_string(n);
			Result pinned = shell(
			    user_env() + "TZ=UTC faketime -f \"$(date -u -d @" +
			    s + " '+%F %T')\" doubling-chain " + count);
			ASSERT_TRUE(pinned.exited(0)) << s << " " << pinned.err;
			Result made = seed({"--make", s, count});
			EXPECT_TRUE(made.exited(0)) << s << " " << n;
			EXPECT_EQ(made.err, "");
			EXPECT_EQ(first_difference(made.out, pinned.out), "")
			    << s << " " << n;
			EXPECT_EQ(
			    first_difference(made.out, expected(n, second)), "")
			    << s << " " << n;
		}
	}
}

// The short option, the operands after "--", leading zeros.
TEST(Make, SpellingsOfTheSameGraph)
{
	const std::string want = expected(100, 1797595200u);
	for (const std::vector<std::string> &args :
	     std::vector<std::vector<std::string>>{
	         {"-m", "1797595200", "100"},
	         {"--make", "--", "1797595200", "100"},
	         {"1797595200", "--make", "0100"}}) {
		Result r = seed(args);
		EXPECT_TRUE(r.exited(0)) << args[0] << " " << r.err;
		EXPECT_EQ(first_difference(r.out, want), "") << args[0];
	}
}

// What --make writes, the seed tool tells again, from a pipe.
TEST(Make, RoundTripThroughThePipe)
{
	const unsigned second = unsigned(time(nullptr)) - 7200;
	for (long long n : {4, 1000, 65537}) {
		std::string s = std::to_string(second),
		            count = std::to_string(n);
		Result r =
		    shell(quote(DOUBLING_CHAIN_SEED) + " --make " + s + " " +
		          count + " | " + quote(DOUBLING_CHAIN_SEED));
		EXPECT_TRUE(r.exited(0)) << n << " " << r.err;
		EXPECT_EQ(r.out, s + " " + count + "\n");
		EXPECT_EQ(r.err, "");
	}
}

// Operands that are not plain decimal numbers in range, or too few or
// too many: status 2, nothing written, one line that names the operand.
TEST(Make, BadOperandsExitTwo)
{
	const std::string second = "SECOND must be a whole number from 0 to "
	                           "4294967295, not ",
	                  count = "N must be a whole number from 0 to "
	                          "2147483647, not ";
	const struct {
		std::vector<std::string> args;
		std::string says;
	} cases[] = {
	    {{"-m"}, "--make needs SECOND and N"},
	    {{"-m", "5"}, "--make needs SECOND and N"},
	    {{"-m", "5", "10", "7"}, "extra operand \"7\""},
	    {{"-m", "4294967296", "10"}, second + "\"4294967296\""},
	    {{"-m", "99999999999999999999999", "10"},
	     second + "\"99999999999999999999999\""},
	    {{"-m", "--", "-1", "10"}, second + "\"-1\""},
	    {{"-m", "+5", "10"}, second + "\"+5\""},
	    {{"-m", " 5", "10"}, second + "\" 5\""},
	    {{"-m", "", "10"}, second + "\"\""},
	    {{"-m", "5", "2147483648"}, count + "\"2147483648\""},
	    {{"-m", "5", "10 "}, count + "\"10 \""},
	    {{"-m", "5", "1e3"}, count + "\"1e3\""},
	    {{"-m", "5", "0x10"}, count + "\"0x10\""},
	    {{"-m", "5", "12abc"}, count + "\"12abc\""},
	};
	for (auto &c : cases) {
		Result r = seed(c.args);
		EXPECT_TRUE(r.exited(2)) << c.says << " " << r.err;
		EXPECT_EQ(r.out, "") << c.says;
		EXPECT_EQ(r.err, "doubling-chain-seed: " + c.says + "\n");
	}
}

// A failed write stops at once with a message and status 2; a reader that
// hangs up ends it by SIGPIPE, as it ends the generator.
TEST(Make, FailedWrites)
{
	Options opt;
	opt.program = DOUBLING_CHAIN_SEED;
	opt.args = {"--make", "1797595200", "100000"};
	opt.out_to = "/dev/full";
	Result r = run(opt);
	EXPECT_TRUE(r.exited(2)) << r.status;
	EXPECT_EQ(r.err, "doubling-chain-seed: write error: No space left on "
	                 "device\n");

	opt.out_to = "";
	opt.keep = 100;
	r = run(opt);
	EXPECT_TRUE(r.killed_by(SIGPIPE)) << r.status;
	EXPECT_EQ(r.err, "");

	opt.ignore_sigpipe = true;
	r = run(opt);
	EXPECT_TRUE(r.exited(2)) << r.status;
	EXPECT_EQ(r.err, "doubling-chain-seed: write error: Broken pipe\n");
}

// Help and version on standard output with status 0; a wrong option gets
// getopt's word and the usage on standard error, status 2; "--" lets a
// file's name start with "-".
TEST(SeedOptions, AsUnixToolsTakeThem)
{
	Scratch dir;
	write_file(dir / "-g.txt", expected(10, 1797595200u));
	const std::string usage = "usage: doubling-chain-seed [FILE]\n"
	                          "       doubling-chain-seed --make SECOND "
	                          "N\n";
	const std::string in_dir =
	    "cd " + quote(dir.path) + " && " + quote(DOUBLING_CHAIN_SEED) + " ";
	const struct {
		std::string command;
		int status;
		std::string out_starts, err_has;
	} cases[] = {
	    {"--help", 0, usage, ""},
	    {"-h", 0, usage, ""},
	    {"--version", 0, "doubling-chain-seed " VERSION "\n", ""},
	    {"--bogus", 2, "", "unrecognized option '--bogus'\n" + usage},
	    {"-x", 2, "", "invalid option -- 'x'\n" + usage},
	    {"--make=5 10", 2, "", "option '--make' doesn't allow"},
	    {"-- -g.txt", 0, "1797595200 10\n", ""},
	    {"-g.txt", 2, "", "invalid option -- 'g'\n" + usage},
	    {"- < -g.txt", 0, "1797595200 10\n", ""},
	    {"< -g.txt", 0, "1797595200 10\n", ""},
	    {"-- - < -g.txt", 0, "1797595200 10\n", ""},
	    {"-g.txt -g.txt", 2, "", "invalid option"},
	    {"-- -g.txt -g.txt", 2, "",
	     "doubling-chain-seed: extra operand \"-g.txt\"\n"},
	};
	for (auto &c : cases) {
		Result r = shell(in_dir + c.command + " || exit $?");
		EXPECT_TRUE(r.exited(c.status)) << c.command << " " << r.err;
		EXPECT_EQ(r.out.substr(0, c.out_starts.size()), c.out_starts)
		    << c.command;
		if (c.out_starts.empty()) {
			EXPECT_EQ(r.out, "") << c.command;
		}
		if (c.err_has.empty()) {
			EXPECT_EQ(r.err, "") << c.command;
		} else {
			EXPECT_NE(r.err.find(c.err_has), std::string::npos)
			    << c.command << ": " << r.err;
		}
	}
}

} // namespace
