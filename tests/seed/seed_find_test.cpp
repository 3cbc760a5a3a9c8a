// doubling-chain-seed finds the second that made a graph, from a file, from
// standard input and from a pipe, whatever the C library's rand() is and
// whether or not it can start threads.
#include "support/seed_fixtures.h"

#include <gtest/gtest.h>

namespace
{

struct Found {
	unsigned second;
	long long n;
	time_t mtime;
};

// The rows of FindsTheSecondAndTheCount, each a test; the suite's other
// tests share its fixture.
class SeedFind : public testing::TestWithParam<Found>
{
};

const Found found[] = {
    {fixture_second, 1000, fixture_time},
    {4000000000u, 1000, 4000000003}, // 2096
    {4294967295u, 100, 2},           // the search wraps past 0
    {2u, 4, 5},                      // the fewest edges that tell
    {12345u, 100001, 12346},         // every digit carry
    {86399u, 1000, 86299},           // a file time before the run
    // The first weight is 999, the highest there is.
    {1797596129u, 10, 1797596132},
    // The search starts a day above the file time: the start itself
    // is the first seed it tries.
    {fixture_second, 1000, fixture_second - 86400},
    // The search's first piece runs from the start, 1797586954, down
    // to the start of its aligned block of 65536, 27429 * 65536; the
    // next piece begins one below.
    {1797586944u, 1000, 1797500554},
    {1797586943u, 1000, 1797500554},
};

TEST_P(SeedFind, FindsTheSecondAndTheCount)
{
	const Found &c = GetParam();
	Scratch dir;
	std::string path = graph_file(dir, expected(c.n, c.second), c.mtime);
	expect_found(path,
	             std::to_string(c.second) + " " + std::to_string(c.n));
}

INSTANTIATE_TEST_SUITE_P(, SeedFind, testing::ValuesIn(found),
                         [](const testing::TestParamInfo<Found> &info) {
	                         const Found &c = info.param;
	                         return std::to_string(c.second) + "_on_" +
	                                std::to_string(c.n) + "_copied_at_" +
	                                std::to_string(c.mtime);
                         });

// glibc seeds 0 and 1 alike, so either is the right answer.
TEST_F(SeedFind, SecondZeroIsSecondOne)
{
	Scratch dir;
	Result r = seed({graph_file(dir, expected(50, 0), 5)});
	EXPECT_TRUE(r.exited(0)) << r.err;
	EXPECT_TRUE(r.out == "0 50\n" || r.out == "1 50\n") << r.out;
}

// With standard input closed, the file opened takes descriptor 0.
TEST_F(SeedFind, FileOpenedWithStandardInputClosed)
{
	Scratch dir;
	std::string path =
	    graph_file(dir, expected(1000, fixture_second), fixture_time);
	Result r =
	    shell(quote(DOUBLING_CHAIN_SEED) + " " + quote(path) + " <&-");
	EXPECT_TRUE(r.exited(0)) << r.err;
	EXPECT_EQ(r.out, std::to_string(fixture_second) + " 1000\n");
	EXPECT_EQ(r.err, "");
}

// From a pipe the search starts now: a graph just made is found at once.
TEST_F(SeedFind, PipeOfAFreshGraph)
{
	Scratch dir;
	Invocation opt;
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

// A rand() preloaded in the place of glibc's, in both programs, that the
// model does not fit: the C library's own srand and rand search, and the
// graph is found all the same. One is another generator altogether; the
// other is glibc's with every value after the first changed, which only a
// check of the model beyond its first values tells apart.
TEST_F(SeedFind, AnotherRandIsSearchedSeedBySeed)
{
	for (std::string lib : {OTHER_RAND, FLIP_RAND}) {
		std::string other = preloaded({lib});
		Scratch dir;
		std::string path = dir / "g.txt";
		time_t before = time(nullptr);
		Result r = shell(user_env() + other + "doubling-chain 1000 > " +
		                 quote(path) + "\n" + other +
		                 "doubling-chain-seed " + quote(path));
		time_t after = time(nullptr);
		ASSERT_TRUE(r.exited(0)) << lib << " " << r.err;
		unsigned second = unsigned(std::stoul(r.out));
		EXPECT_TRUE(second >= unsigned(before) &&
		            second <= unsigned(after))
		    << lib << " " << r.out;
		EXPECT_EQ(r.out, std::to_string(second) + " 1000\n") << lib;
		EXPECT_EQ(r.err, "") << lib;
		EXPECT_TRUE(read_file(path) != expected(1000, second))
		    << lib << ": the graph has glibc's weights";
	}
}

// Where no thread can start, the search, the check and --make run in the
// program's own.
TEST_F(SeedFind, SearchesWhereNoThreadCanStart)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
	GTEST_SKIP()
	    << "a sanitizer's runtime cannot start in so little memory";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
	GTEST_SKIP()
	    << "a sanitizer's runtime cannot start in so little memory";
#endif
#endif
	Scratch dir;
	std::string path =
	    graph_file(dir, expected(1000, fixture_second), fixture_time);
	write_file(dir / "l.list", "1797595200 1000 " + path + "\n");
	// 12 MB of address space: the program, but no thread's stack.
	const std::string limited =
	    "ulimit -v 12000\nexec " + quote(DOUBLING_CHAIN_SEED) + " ";
	expect_run(shell(limited + quote(path)), 0,
	           std::to_string(fixture_second) + " 1000\n", "", "search");
	expect_run(shell(limited + "-c " + quote(dir / "l.list")), 0,
	           path + ": OK\n", "", "check");
	expect_run(shell(limited + "--make 1797595200 100000"), 0,
	           expected(100000, fixture_second), "", "--make");
}

} // namespace
