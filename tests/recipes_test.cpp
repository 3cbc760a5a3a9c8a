// The README's recipes for making a graph again and for converting it, run
// as written through the shell.
#include "driver.h"

#include <ctime>
#include <gtest/gtest.h>

namespace
{

Result
recipe(const std::string &dir, const std::string &command)
{
	Options opt;
	opt.program = "/bin/bash";
	opt.args = {"-c", "set -euo pipefail; cd " + dir + "; " + user_env() +
	                      command};
	return run(opt);
}

TEST(Recipes, PinnedClockMakesTheSameGraphAgain)
{
	if (!installed("faketime"))
		GTEST_SKIP()
		    << "faketime is not installed (Debian package "
		       "faketime): the pinned-clock recipes are not run";
	std::string dir = scratch_dir();
	ASSERT_NE(dir, "");

	// 2026-12-18 12:00:00 UTC is the second 1797595200.
	const std::string pinned = "TZ=UTC faketime -f \"2026-12-18 12:00:00\" "
	                           "doubling-chain 1000 > g.txt";
	Result r = recipe(dir, pinned);
	ASSERT_TRUE(r.exited(0)) << r.err;
	EXPECT_EQ(r.err, "");
	std::string first = read_file(dir + "/g.txt");
	EXPECT_TRUE(first == expected(1000, 1797595200u));

	// A real second later the clock is pinned all the same.
	r = recipe(dir, "sleep 1.1; " + pinned);
	ASSERT_TRUE(r.exited(0)) << r.err;
	EXPECT_TRUE(read_file(dir + "/g.txt") == first);

	// One graph per chosen second: each is the graph of that seed.
	r = recipe(dir, "for s in 1 2 3; do TZ=UTC faketime -f \"$(date -u -d "
	                "@$s '+%F %T')\" doubling-chain 100 > g$s.txt; done");
	ASSERT_TRUE(r.exited(0)) << r.err;
	for (unsigned s : {1u, 2u, 3u})
		EXPECT_TRUE(read_file(dir + "/g" + std::to_string(s) +
		                      ".txt") == expected(100, s))
		    << s;
	recipe("/", "rm -rf " + dir);
}

// DIMACS: the header counts vertices and arcs, then one arc per edge line
// with the vertex numbers and the weight as they were.
TEST(Recipes, DimacsConversionKeepsEveryEdge)
{
	for (long long n : {1, 2, 17}) {
		std::string nn = std::to_string(n);
		time_t before = time(nullptr);
		Result r = recipe("/", "n=" + nn + R"(
doubling-chain $n | awk -v n=$n '
BEGIN { for (d = 1; d < n; d *= 2) m += n - d; printf "p sp %.0f %.0f\n", n, m }
{ print "a", substr($1, 2), substr($2, 2), $3 }')");
		time_t after = time(nullptr);
		ASSERT_TRUE(r.exited(0)) << r.err;

		std::vector<std::string> edges = lines(expected(n, 0));
		std::string header =
		    "p sp " + nn + " " + std::to_string(edges.size()) + "\n";
		bool matched = false;
		for (time_t t = before; t <= after && !matched; t++) {
			std::string want = header;
			for (const std::string &l :
			     lines(expected(n, unsigned(t)))) {
				size_t v2 = l.find(" v");
				want += "a " + l.substr(1, v2 - 1) + " " +
				        l.substr(v2 + 2) + "\n";
			}
			matched = r.out == want;
		}
		EXPECT_TRUE(matched) << n << "\n" << r.out;
	}
}

} // namespace
