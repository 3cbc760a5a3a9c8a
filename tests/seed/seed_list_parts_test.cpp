// doubling-chain-seed -c of parts: each checked as its part, from its own
// first line, and the parts of each graph counted, whether they are all
// of one split, each once; --strict fails a set that is not.
#include "support/case_name.h"
#include "support/sets_fixtures.h"

#include <gtest/gtest.h>

namespace
{

// Runs doubling-chain-seed -c on lists of graph parts and compares exit status, standard output
// and standard error with what a row of the table expects. lists_of_parts() builds the rows, the
// instantiation at the end turns each into a test case of its own, and the one test body runs its
// command in the folder that SetsOfGraphs holds in dir. The class adds nothing to that fixture: it
// gives these rows a suite of their own, so that the instantiation feeds them to this test and not
// to others built on the same fixture.
class SeedListParts : public SetsOfGraphs
{
};

// A row gives its name, the shell command, the exit status, then standard output and standard
// error in full. The status is the worst thing found: 0 when the files match, even if parts are
// missing or repeated; 1 for a file that differs, or with --strict for an incomplete set; 2 for a
// file that cannot be read or a bad list line. On standard error the complaints about single files
// come first, then the count of those that FAILED, then the warning about parts, so the expected
// strings must be joined in that order.
std::vector<Command>
lists_of_parts()
{
	return {
	    {"parts",
	     list("1797595200 1000 1/3 part-1.txt\n1797595200 1000 2/3 "
	          "part-2.txt\n1797595200 1000 3/3 part-3.txt\n") +
	         "doubling-chain-seed -c l.list",
	     0, "part-1.txt: OK\npart-2.txt: OK\npart-3.txt: OK\n", ""},
	    // The parts of a graph are all its parts, each once: else a
	    // warning, and with --strict status 1.
	    {"a part left out",
	     list("1797595200 1000 1/3 part-1.txt\n1797595200 1000 3/3 "
	          "part-3.txt\n") +
	         "doubling-chain-seed -c l.list",
	     0, "part-1.txt: OK\npart-3.txt: OK\n",
	     warning + "part 2 of 3 of the graph of second 1797595200 on "
	               "1000 vertices is not listed\n"},
	    {"a part listed twice",
	     list("1797595200 1000 1/3 part-1.txt\n1797595200 1000 2/3 "
	          "part-2.txt\n1797595200 1000 2/3 part-2.txt\n"
	          "1797595200 1000 3/3 part-3.txt\n") +
	         "doubling-chain-seed -c --quiet l.list",
	     0, "",
	     warning + "part 2 of 3 of the graph of second 1797595200 on "
	               "1000 vertices is listed more than once\n"},
	    {"a part listed three times",
	     list("1797595200 1000 1/3 part-1.txt\n1797595200 1000 2/3 "
	          "part-2.txt\n1797595200 1000 2/3 part-2.txt\n"
	          "1797595200 1000 2/3 part-2.txt\n"
	          "1797595200 1000 3/3 part-3.txt\n") +
	         "doubling-chain-seed -c --quiet l.list",
	     0, "",
	     warning + "part 2 of 3 of the graph of second 1797595200 on "
	               "1000 vertices is listed more than once\n"},
	    // Neighbours are a run, as those not listed are.
	    {"three neighbouring parts each listed twice",
	     list("1797595200 1000 1/3 part-1.txt\n1797595200 1000 2/3 "
	          "part-2.txt\n1797595200 1000 3/3 part-3.txt\n"
	          "1797595200 1000 1/3 part-1.txt\n1797595200 1000 2/3 "
	          "part-2.txt\n1797595200 1000 3/3 part-3.txt\n") +
	         "doubling-chain-seed -c --quiet l.list",
	     0, "",
	     warning + "parts 1 to 3 of 3 of the graph of second 1797595200 "
	               "on 1000 vertices are listed more than once\n"},
	    {"two splits of one graph",
	     list("1797595200 1000 1/3 part-1.txt\n1797595200 1000 2/3 "
	          "part-2.txt\n1797595200 1000 3/3 part-3.txt\n"
	          "1797595200 1000 1/1 a.txt\n") +
	         "doubling-chain-seed -c --quiet l.list",
	     0, "",
	     warning + "the graph of second 1797595200 on 1000 vertices is "
	               "listed in parts of more than one split, into 1 and "
	               "3 parts\n"},
	    {"three splits of one graph",
	     "for k in 1 2; do doubling-chain-seed --make 1797595200 1000 "
	     "--part $k/2 > half-$k.txt; done\n" +
	         list("1797595200 1000 1/3 part-1.txt\n1797595200 1000 2/3 "
	              "part-2.txt\n1797595200 1000 3/3 part-3.txt\n"
	              "1797595200 1000 1/1 a.txt\n"
	              "1797595200 1000 2/2 half-2.txt\n"
	              "1797595200 1000 1/2 half-1.txt\n") +
	         "doubling-chain-seed -c --quiet l.list",
	     0, "",
	     warning + "the graph of second 1797595200 on 1000 vertices is "
	               "listed in parts of more than one split, into 1, 2 "
	               "and 3 parts\n"},
	    {"a part left out, --strict",
	     list("1797595200 1000 1/3 part-1.txt\n1797595200 1000 3/3 "
	          "part-3.txt\n") +
	         "doubling-chain-seed -c --strict --quiet l.list",
	     1, "",
	     warning + "part 2 of 3 of the graph of second 1797595200 on "
	               "1000 vertices is not listed\n"},
	    {"a part left out, --strict --status",
	     list("1797595200 1000 1/3 part-1.txt\n") +
	         "doubling-chain-seed -c --strict --status l.list",
	     1, "", ""},
	    // --strict's status 1 is below that of a file that cannot be
	    // read.
	    {"a part left out and a file missing, --strict",
	     list("1797595200 1000 1/3 part-1.txt\n1797595200 1000 3/3 "
	          "missing\n") +
	         "doubling-chain-seed -c --strict --quiet l.list",
	     2, "missing: FAILED\n",
	     tool + "missing: No such file or directory\n" + warning +
	         "1 of 2 listed graphs FAILED\n" + warning +
	         "part 2 of 3 of the graph of second 1797595200 on 1000 "
	         "vertices is not listed\n"},
	    {"the whole set, --strict",
	     list("1797595200 1000 3/3 part-3.txt\n1797595200 1000 1/3 "
	          "part-1.txt\n1797595200 1000 2/3 part-2.txt\n") +
	         "doubling-chain-seed -c --strict l.list",
	     0, "part-3.txt: OK\npart-1.txt: OK\npart-2.txt: OK\n", ""},
	    {"a part from a pipe",
	     list("1797595200 1000 2/3 -\n") +
	         "cat part-2.txt | doubling-chain-seed -c l.list",
	     0, "-: OK\n", parts_missing("1, 3 of 3")},
	    {"a part with a name escaped",
	     list("\\1797595200 1000 2/3 new\\npart.txt\n") +
	         "doubling-chain-seed -c l.list",
	     0, "\\new\\npart.txt: OK\n", parts_missing("1, 3 of 3")},
	    {"another part",
	     list("1797595200 1000 3/3 part-2.txt\n") +
	         "doubling-chain-seed -c l.list",
	     1, "part-2.txt: FAILED\n",
	     tool +
	         "part-2.txt: line 1 differs from part 3/3 of the graph "
	         "of second 1797595200 on 1000 vertices: it holds \"v334 "
	         "v335 462\" where the graph has \"v667 v668 995\"\n" +
	         one_failed + parts_missing("1, 2 of 3")},
	    // The ranges find the line, and the check line by line goes
	    // on from there, within the source.
	    {"a part altered in a source's last step",
	     list("1797595200 1000 2/3 part-2-last.txt\n") +
	         "doubling-chain-seed -c l.list",
	     1, "part-2-last.txt: FAILED\n",
	     tool +
	         "part-2-last.txt: line 1550 differs from part 2/3 of the "
	         "graph of second 1797595200 on 1000 vertices: it holds "
	         "\"v488 v1000 385\" where the graph has \"v488 v1000 "
	         "384\"\n" +
	         one_failed + parts_missing("1, 3 of 3")},
	    {"a part cut short",
	     list("1797595200 1000 2/3 part-2-cut.txt\n") +
	         "doubling-chain-seed -c l.list",
	     1, "part-2-cut.txt: FAILED\n",
	     tool +
	         "part-2-cut.txt: cut short after line 10 of part 2/3 of "
	         "the graph of second 1797595200 on 1000 vertices\n" +
	         one_failed + parts_missing("1, 3 of 3")},
	    {"a part and a line",
	     "{ cat part-2.txt; echo 'v1 v2 5'; } > more.txt\n" +
	         list("1797595200 1000 2/3 more.txt\n") +
	         "doubling-chain-seed -c l.list",
	     1, "more.txt: FAILED\n",
	     tool +
	         "more.txt: goes on after line 3152, the end of part 2/3 "
	         "of the graph of second 1797595200 on 1000 vertices\n" +
	         one_failed + parts_missing("1, 3 of 3")},
	    // More parts than sources: those with none are empty.
	    {"an empty part",
	     list("1797595200 10 1/20 empty.txt\n1797595200 10 6/20 "
	          "empty.txt\n") +
	         "doubling-chain-seed -c l.list",
	     1, "empty.txt: OK\nempty.txt: FAILED\n",
	     tool +
	         "empty.txt: cut short after line 0 of part 6/20 of the "
	         "graph of second 1797595200 on 10 vertices\n" +
	         warning + "1 of 2 listed graphs FAILED\n" + warning +
	         "parts 2 to 5, 7 to 20 of 20 of the graph of second "
	         "1797595200 on 10 vertices are not listed\n"},
	    {"parts that are not K/P",
	     list("1797595200 1000 0/3 part-1.txt\n1797595200 1000 4/3 "
	          "part-1.txt\n1797595200 1000 1/2147483648 part-1.txt\n"
	          "1797595200 1000 a.txt\n") +
	         "doubling-chain-seed -c l.list",
	     2, "a.txt: OK\n",
	     tool + "l.list: line 1" + bad_line + tool + "l.list: line 2" +
	         bad_line + tool + "l.list: line 3" + bad_line + warning +
	         "3 lines are not \"SECOND N [K/P] FILE\"\n"},
	};
}

// The one body serves every row, so a new case needs only a new row, and a row that fails leaves
// the others to run and report by themselves.
TEST_P(SeedListParts, CheckAListOfParts)
{
	// The folder is made once for the suite, not for each row. A row that needs l.list therefore
	// writes it anew before the check, and files made on the way, such as more.txt or half-1.txt,
	// stay behind. A row must not change part-1.txt and its like, since other rows read them.
	expect_command(*dir, GetParam());
}

// The empty first argument leaves the case names without a prefix. ValuesIn copies the rows, so
// the temporary vector may go. GoogleTest refuses two cases of one name, so rows need names that
// still differ once ByWhat has made test names of them.
INSTANTIATE_TEST_SUITE_P(, SeedListParts, testing::ValuesIn(lists_of_parts()),
                         ByWhat());

} // namespace
