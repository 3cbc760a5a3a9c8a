// Messages that say what the input is: the empty graph, which every second
// writes alike; a part whose first line is no edge line, as a whole graph
// whose first line is not is no edge list; and parts joined out of order,
// which a line that starts a later source tells.
#include "support/seed_fixtures.h"

#include <gtest/gtest.h>

namespace
{

const std::string s = std::to_string(fixture_second);
const std::string tool = "doubling-chain-seed: ";

TEST(SeedMessages, TheEmptyGraphIsEverySeconds)
{
	Scratch dir;
	const std::string empty =
	    ": it is empty, the doubling chain on 0 or 1 vertex that every "
	    "second writes: it holds no line to tell a second by\n";
	write_file(dir / "e.txt", "");
	expect_run(shell_in(dir, "doubling-chain-seed e.txt"), 2, "",
	           tool + "e.txt" + empty, "a file");
	expect_run(shell_in(dir, "doubling-chain 1 | doubling-chain-seed"), 2,
	           "", tool + "standard input" + empty, "a pipe");
	// Listed on a count of 1 or 0, it is that graph; on 2, cut short.
	expect_run(shell_in(dir, "printf '" + s + " 1 e.txt\\n" + s +
	                             " 0 e.txt\\n' | doubling-chain-seed -c"),
	           0, "e.txt: OK\ne.txt: OK\n", "", "listed");
	expect_run(
	    shell_in(dir, "echo '" + s + " 2 e.txt' | doubling-chain-seed -c"),
	    1, "e.txt: FAILED\n",
	    tool + "e.txt: cut short after line 0 of the graph of second " + s +
	        "\n" + tool + "WARNING: 1 of 1 listed graphs FAILED\n",
	    "listed on 2");
}

TEST(SeedMessages, APartIsAnEdgeListFromItsFirstLine)
{
	Scratch dir;
	write_file(dir / "text.txt", "hello world\n");
	write_file(dir / "long.txt", std::string(100000, 'x') + "\n");
	const std::string not_list =
	    ": not a doubling-chain edge list: it does not start with \"v101 "
	    "v102 <weight>\"\n";
	const std::string summary =
	    tool + "WARNING: 1 of 1 listed graphs FAILED\n" + tool +
	    "WARNING: parts 1, 3 of 3 of the graph of "
	    "second 77 on 300 vertices are not listed\n";
	for (const char *name : {"text.txt", "long.txt"})
		expect_run(shell_in(dir, "echo '77 300 2/3 " +
		                             std::string(name) +
		                             "' | doubling-chain-seed -c"),
		           2, std::string(name) + ": FAILED\n",
		           tool + name + not_list + summary, name);
	// Another part's lines are edge lines: the first of them differs.
	shell_in(dir, "doubling-chain-seed --make 77 300 --part 3/3 > p3.txt");
	Result r =
	    shell_in(dir, "echo '77 300 2/3 p3.txt' | doubling-chain-seed "
	                  "-c");
	EXPECT_TRUE(r.exited(1)) << r.status;
	EXPECT_EQ(r.err.find(tool + "p3.txt: line 1 differs from part 2/3 of "
	                            "the graph of second 77 on 300 vertices: "
	                            "it holds \"v201 v202 "),
	          0u)
	    << r.err;
	EXPECT_EQ(r.err.find("joined"), std::string::npos) << r.err;
}

// Parts 1, 3, 2, 4 of four, one after the other: where the second should
// start, the third does, through a pipe, a file the ranges compare, and
// a file listed with its count.
TEST(SeedMessages, PartsJoinedOutOfOrderAreTold)
{
	Scratch dir;
	shell_in(dir, "for k in 1 2 3 4; do doubling-chain-seed --make " + s +
	                  " 100000 --part $k/4 > p$k.txt; done\n"
	                  "cat p1.txt p3.txt p2.txt p4.txt > joined.txt\n"
	                  "touch -d @" +
	                  std::to_string(fixture_time) + " joined.txt");
	std::vector<std::string> v = lines(expected(100000, fixture_second));
	auto first_of = [&](const std::string &head) {
		size_t k = 0;
		while (k < v.size() && v[k].rfind(head, 0) != 0)
			k++;
		return k;
	};
	const size_t second = first_of("v25001 v25002 "),
	             third = first_of("v50001 v50002 ");
	ASSERT_LT(third, v.size());
	const std::string differs =
	    "line " + std::to_string(second + 1) +
	    " differs from the graph of second " + s + ": it holds \"" +
	    v[third] + "\" where the graph has \"" + v[second] +
	    "\"; it starts source 50001, as a later part does: were the "
	    "parts joined out of order?\n";
	expect_run(shell_in(dir, "doubling-chain-seed < joined.txt"), 1, "",
	           tool + "standard input: " + differs, "a pipe");
	expect_run(shell_in(dir, "doubling-chain-seed joined.txt"), 1, "",
	           tool + "joined.txt: " + differs, "a file");
	expect_run(shell_in(dir, "echo '" + s +
	                             " 100000 joined.txt' | "
	                             "doubling-chain-seed -c"),
	           1, "joined.txt: FAILED\n",
	           tool + "joined.txt: " + differs + tool +
	               "WARNING: 1 of 1 listed graphs FAILED\n",
	           "listed");
	// A line that starts a source past the count is no part's; one that
	// starts the last source, n - 1, is the last part's.
	write_file(dir / "past.list", s + " 100000 past.txt\n");
	write_file(dir / "piped.list", s + " 100000 -\n");
	const struct {
		const char *line, *hint; // "": none
	} starts[] = {
	    {"v100001 v100002 5", ""},
	    {"v100000 v100001 5", ""},
	    {"v99999 v100000 5", "; it starts source 99999, as a later part "
	                         "does: were the parts joined out of order?"},
	};
	for (const auto &c : starts) {
		std::vector<std::string> w = v;
		w.insert(w.begin() + 100, c.line);
		write_file(dir / "past.txt", joined(w));
		// A file, and the same through a pipe, which is read line by
		// line.
		for (const char *command :
		     {"doubling-chain-seed -c past.list",
		      "cat past.txt | doubling-chain-seed -c piped.list"}) {
			Result r = shell_in(dir, command);
			const std::string what =
			    std::string(c.line) + ": " + command + ": " + r.err;
			EXPECT_TRUE(r.exited(1)) << what << r.status;
			EXPECT_NE(r.err.find("line 101 differs"),
			          std::string::npos)
			    << what;
			if (*c.hint) {
				EXPECT_NE(r.err.find(c.hint), std::string::npos)
				    << what;
			} else {
				EXPECT_EQ(r.err.find("joined"),
				          std::string::npos)
				    << what;
			}
		}
	}
}

} // namespace
