// doubling-chain-seed -c: the files that a list names checked against the
// second and count of their lines, as checksum tools check a set of files;
// the list read as they read theirs, its bad lines and what is no list.
#include "support/case_name.h"
#include "support/sets_fixtures.h"

#include <gtest/gtest.h>

namespace
{

// The graphs' own listing, graphs.list, made once for the suite's rows
// as the graphs are.
class SeedList : public SetsOfGraphs
{
      protected:
	static void SetUpTestSuite()
	{
		SetsOfGraphs::SetUpTestSuite();
		listed = shell_in(*dir, "doubling-chain-seed a.txt b.txt 'with "
		                        "space.txt' $'new\\nline.txt' "
		                        "'back\\slash.txt' $'cr\\rname.txt' > "
		                        "graphs.list")
		             .exited(0);
	}
	void SetUp() override
	{
		ASSERT_TRUE(listed);
	}
	static inline bool listed = false;
};

const std::string all_ok = "a.txt: OK\nb.txt: OK\nwith space.txt: OK\n"
                           "\\new\\nline.txt: OK\n"
                           "\\back\\\\slash.txt: OK\n"
                           "\\cr\\rname.txt: OK\n";

std::vector<Command>
lists()
{
	return {
	    {"the list the files made", "doubling-chain-seed -c graphs.list", 0,
	     all_ok, ""},
	    {"the list on standard input",
	     "doubling-chain-seed --check < graphs.list", 0, all_ok, ""},
	    {"the list as -", "doubling-chain-seed -c - < graphs.list", 0,
	     all_ok, ""},
	    {"a listing of one file",
	     "doubling-chain-seed -H a.txt > one.list\n"
	     "doubling-chain-seed -c one.list",
	     0, "a.txt: OK\n", ""},
	    {"a listing of a name that starts as a part",
	     "doubling-chain-seed -H '1/2 x.txt' > p.list\n"
	     "doubling-chain-seed -c p.list",
	     0, "./1/2 x.txt: OK\n", ""},
	    // Only digits, one slash and digits make a part field: these
	    // are names, listed as they are.
	    {"a listing of names that only look like parts",
	     "doubling-chain-seed -H '1/2/3 x.txt' '5/ x.txt' '123 x.txt' > "
	     "p.list\n"
	     "cat p.list\n"
	     "doubling-chain-seed -c p.list",
	     0,
	     "1797700000 10 1/2/3 x.txt\n1797700000 10 5/ x.txt\n"
	     "1797700000 10 123 x.txt\n"
	     "1/2/3 x.txt: OK\n5/ x.txt: OK\n123 x.txt: OK\n",
	     ""},
	    {"a name that starts with a slash and digits",
	     list("1797700000 10 /5 no-such.txt\n") +
	         "doubling-chain-seed -c l.list",
	     2, "/5 no-such.txt: FAILED\n",
	     tool + "/5 no-such.txt: No such file or directory\n" + one_failed},
	    // No name holds a NUL: the line is not a list line, not one
	    // that names the file before it.
	    {"a NUL in a name",
	     "printf '1797700000 10 with space.txt\\0junk\\n' > l.list\n"
	     "doubling-chain-seed -c l.list",
	     2, "", tool + "l.list: line 1" + bad_line},
	    // As the checksum tools read their lists: one carriage
	    // return before the line feed is a list written on Windows,
	    // and blank lines and comments are passed over. Elsewhere a
	    // carriage return is the name's own.
	    {"a list from Windows",
	     list("1797595200 1000 a.txt\r\n1797600000 100 b.txt\r\n") +
	         "doubling-chain-seed -c l.list",
	     0, "a.txt: OK\nb.txt: OK\n", ""},
	    {"a blank line from Windows",
	     list("\r\n1797595200 1000 a.txt\n") +
	         "doubling-chain-seed -c l.list",
	     0, "a.txt: OK\n", ""},
	    {"comments and blank lines",
	     list("# made today\n\n1797595200 1000 a.txt\n\n#\n") +
	         "doubling-chain-seed -c l.list",
	     0, "a.txt: OK\n", ""},
	    // Only a line that starts with '#' is a comment.
	    {"a hash in a name",
	     "cp a.txt 'a#b.txt'\n" + list("1797595200 1000 a#b.txt\n") +
	         "doubling-chain-seed -c l.list",
	     0, "a#b.txt: OK\n", ""},
	    {"a carriage return in a name",
	     list("1797700000 10 cr\rname.txt\n") +
	         "doubling-chain-seed -c l.list",
	     0, "\\cr\\rname.txt: OK\n", ""},
	    {"lines counted with the comments and blank lines",
	     list("# made today\n\nnonsense\n1797595200 1000 a.txt\n") +
	         "doubling-chain-seed -c l.list",
	     2, "a.txt: OK\n",
	     tool + "l.list: line 3" + bad_line + warning +
	         "1 line is not \"SECOND N [K/P] FILE\"\n"},
	    // Only one: a name may end in a carriage return of its own.
	    {"two carriage returns",
	     list("1797595200 1000 a.txt\r\r\n") +
	         "doubling-chain-seed -c l.list",
	     2, "\\a.txt\\r: FAILED\n",
	     tool + "a.txt\\r: No such file or directory\n" + one_failed},
	    {"only comments",
	     list("# nothing\n\n") + "doubling-chain-seed -c l.list", 2, "",
	     tool + "l.list: no lines to check\n"},
	    {"a wrong second",
	     list("1797595201 1000 a.txt\n") + "doubling-chain-seed -c l.list",
	     1, "a.txt: FAILED\n",
	     tool +
	         "a.txt: line 1 differs from the graph of second "
	         "1797595201: it holds \"v1 v2 79\" where the graph "
	         "has \"v1 v2 73\"\n" +
	         one_failed},
	    {"a wrong count",
	     list("1797595200 999 a.txt\n1797600000 100 b.txt\n") +
	         "doubling-chain-seed -c l.list",
	     1, "a.txt: FAILED\nb.txt: OK\n",
	     tool +
	         "a.txt: it is the graph of second 1797595200 on 1000 "
	         "vertices, not 999\n" +
	         warning + "1 of 2 listed graphs FAILED\n"},
	    // Cut after a step of source 1 that a smaller count would end
	    // the source with, but the listed count continues: no part of
	    // it ends there.
	    {"cut after a step that the listed count continues",
	     "head -n 9 a.txt > nine.txt\n" +
	         list("1797595200 1000 nine.txt\n") +
	         "doubling-chain-seed -c l.list",
	     1, "nine.txt: FAILED\n",
	     tool +
	         "nine.txt: cut short after line 9 of the graph of second "
	         "1797595200\n" +
	         one_failed},
	    {"altered, cut short, longer",
	     list("1797595200 1000 altered.txt\n1797595200 1000 cut.txt\n"
	          "1797595200 1000 longer.txt\n") +
	         "doubling-chain-seed -c l.list",
	     1, "altered.txt: FAILED\ncut.txt: FAILED\nlonger.txt: FAILED\n",
	     tool + "altered.txt: " + altered + "\n" + tool +
	         "cut.txt: cut short after line 5000 of the graph of "
	         "second 1797595200\n" +
	         tool +
	         "longer.txt: goes on after line 8977, the end of the "
	         "graph of second 1797595200 on 1000 vertices\n" +
	         warning + "3 of 3 listed graphs FAILED\n"},
	    {"--quiet",
	     list("1797595200 1000 altered.txt\n1797595200 1000 a.txt\n") +
	         "doubling-chain-seed -c --quiet l.list",
	     1, "altered.txt: FAILED\n",
	     tool + "altered.txt: " + altered + "\n" + warning +
	         "1 of 2 listed graphs FAILED\n"},
	    {"--quiet, all whole", "doubling-chain-seed --quiet -c graphs.list",
	     0, "", ""},
	    // The status alone: what cannot be read is still said.
	    {"--status",
	     list("1797595200 1000 altered.txt\n1797595200 1000 a.txt\n") +
	         "doubling-chain-seed -c --status l.list",
	     1, "", ""},
	    {"--status, a missing file",
	     list("1797595200 1000 missing\n1797595200 1000 a.txt\n") +
	         "doubling-chain-seed --check --status l.list",
	     2, "", tool + "missing: No such file or directory\n"},
	    {"--status, all whole",
	     "doubling-chain-seed --status -c graphs.list", 0, "", ""},
	    {"a missing file",
	     list("1797595200 1000 missing\n1797600000 100 b.txt\n") +
	         "doubling-chain-seed -c l.list",
	     2, "missing: FAILED\nb.txt: OK\n",
	     tool + "missing: No such file or directory\n" + warning +
	         "1 of 2 listed graphs FAILED\n"},
	    {"a missing file with a newline",
	     list("\\1797595200 1000 no\\nsuch\n") +
	         "doubling-chain-seed -c l.list",
	     2, "\\no\\nsuch: FAILED\n",
	     tool + "no\\nsuch: No such file or directory\n" + one_failed},
	    // Every bound of a line: S and N at their highest and one
	    // past, no sign, a name, escapes \\, \n and \r only. A second
	    // space would start the name.
	    {"lines that are not S N FILE",
	     list("x 1000 a.txt\n1797595200 1000\n1797595200 1000 \n"
	          "1797595200  a.txt\n4294967296 10 a.txt\n"
	          "1797595200 2147483648 a.txt\n+5 10 a.txt\n"
	          "\\1797595200 10 bad\\q.txt\n"
	          "\\1797595200 10 bad\\\n"
	          "4294967295 2147483647 a.txt\n"
	          "1797600000 100 b.txt\n") +
	         "doubling-chain-seed -c l.list",
	     2, "a.txt: FAILED\nb.txt: OK\n",
	     tool + "l.list: line 1" + bad_line + tool + "l.list: line 2" +
	         bad_line + tool + "l.list: line 3" + bad_line + tool +
	         "l.list: line 4" + bad_line + tool + "l.list: line 5" +
	         bad_line + tool + "l.list: line 6" + bad_line + tool +
	         "l.list: line 7" + bad_line + tool + "l.list: line 8" +
	         bad_line + tool + "l.list: line 9" + bad_line + tool +
	         "a.txt: line 1 differs from the graph of second "
	         "4294967295: it holds \"v1 v2 79\" where the graph has "
	         "\"v1 v2 808\"\n" +
	         warning +
	         "1 of 2 listed graphs FAILED, and 9 lines are not "
	         "\"SECOND N [K/P] FILE\"\n"},
	    {"2 over 1",
	     list("1797595200 999 a.txt\nnonsense\n") +
	         "doubling-chain-seed -c l.list",
	     2, "a.txt: FAILED\n",
	     tool +
	         "a.txt: it is the graph of second 1797595200 on 1000 "
	         "vertices, not 999\n" +
	         tool + "l.list: line 2" + bad_line + warning +
	         "1 of 1 listed graphs FAILED, and 1 line is not "
	         "\"SECOND N [K/P] FILE\"\n"},
	    {"a list name with a newline",
	     list("nonsense\n") + "mv l.list $'new\\nl.list'\n" +
	         "doubling-chain-seed -c $'new\\nl.list'",
	     2, "", tool + "new\\nl.list: line 1" + bad_line},
	    // A file with no list line is no list, and says so once,
	    // whatever it holds; a graph at its first line, without
	    // reading on, as a graph of terabytes would be.
	    {"lines of which none is a list line",
	     list("# nothing\nnonsense\n\nmore nonsense\n") +
	         "doubling-chain-seed -c l.list",
	     2, "",
	     tool + "l.list: none of its lines is \"SECOND N [K/P] FILE\"\n"},
	    // Only a first line that is a graph's tells a graph.
	    {"a graph's line after one that is neither",
	     list("x\nv1 v2 79\n") + "doubling-chain-seed -c l.list", 2, "",
	     tool + "l.list: none of its lines is \"SECOND N [K/P] FILE\"\n"},
	    {"a graph as a list", "doubling-chain-seed -c a.txt", 2, "",
	     tool + "a.txt: line 1 is \"v1 v2 79\", a graph's line, not "
	            "\"SECOND N [K/P] FILE\": a graph is checked without "
	            "-c\n"},
	    {"a part as a list", "doubling-chain-seed -c part-2.txt", 2, "",
	     tool + "part-2.txt: line 1 is \"v334 v335 462\", a graph's "
	            "line, not \"SECOND N [K/P] FILE\": a graph is checked "
	            "without -c\n"},
	    {"a binary file as a list",
	     "gzip -n -c a.txt > binary.list\n"
	     "doubling-chain-seed -c binary.list",
	     2, "",
	     tool + "binary.list: none of its lines is \"SECOND N [K/P] "
	            "FILE\"\n"},
	    {"more than a thousand lines before a list line",
	     "{ seq 1001; echo '1797595200 1000 a.txt'; } > l.list\n"
	     "doubling-chain-seed -c l.list",
	     2, "",
	     tool + "l.list: none of its first 1001 lines is \"SECOND N "
	            "[K/P] FILE\"\n"},
	    {"a thousand lines before a list line",
	     "{ seq 1000; echo '1797595200 1000 a.txt'; } > l.list\n"
	     "doubling-chain-seed -c l.list 2> err.txt || echo \"status "
	     "$?\"\n"
	     "grep -c 'is not' err.txt; tail -n 1 err.txt",
	     0,
	     "a.txt: OK\nstatus 2\n1000\n" + warning +
	         "1000 lines are not \"SECOND N [K/P] FILE\"\n",
	     ""},
	    // Standard input holds the list, so a - in it is read
	    // already.
	    {"standard input as list and file",
	     "echo '1797595200 1000 -' | doubling-chain-seed -c", 2,
	     "-: FAILED\n",
	     tool + "standard input: read already, as an earlier \"-\"\n" +
	         one_failed},
	    // A graph read from standard input leaves no list there.
	    {"standard input as file and list",
	     list("1797595200 1000 -\n") +
	         "doubling-chain-seed -c l.list - < a.txt",
	     2, "-: OK\n",
	     tool + "standard input: read already, as an earlier \"-\"\n"},
	    // Closed, standard input is not taken for the list opened.
	    {"standard input closed, as a file",
	     list("1797595200 1000 -\n") + "doubling-chain-seed -c l.list <&-",
	     2, "-: FAILED\n",
	     tool + "standard input: Bad file descriptor\n" + one_failed},
	    {"standard input closed, as the list", "doubling-chain-seed -c <&-",
	     2, "", tool + "standard input: Bad file descriptor\n"},
	    {"an empty list", "doubling-chain-seed -c empty.list", 2, "",
	     tool + "empty.list: no lines to check\n"},
	    {"an empty standard input", "doubling-chain-seed -c - < /dev/null",
	     2, "", tool + "standard input: no lines to check\n"},
	    {"no list", "doubling-chain-seed -c nothing.list", 2, "",
	     tool + "nothing.list: No such file or directory\n"},
	    // With the second given, graphs too small to tell it are
	    // checked too, from a file and from a pipe.
	    {"counts below 4",
	     list("1797595200 0 empty.txt\n1797595200 1 empty.txt\n"
	          "1797595200 2 two.txt\n1797595200 3 three.txt\n"
	          "1797595200 2 three.txt\n") +
	         "doubling-chain-seed -c l.list",
	     1,
	     "empty.txt: OK\nempty.txt: OK\ntwo.txt: OK\nthree.txt: OK\n"
	     "three.txt: FAILED\n",
	     tool +
	         "three.txt: it is the graph of second 1797595200 on 3 "
	         "vertices, not 2\n" +
	         warning + "1 of 5 listed graphs FAILED\n"},
	    {"a graph listed on 1 vertex",
	     list("1797595200 1 cut.txt\n") + "doubling-chain-seed -c l.list",
	     1, "cut.txt: FAILED\n",
	     tool +
	         "cut.txt: goes on after line 0, the end of the graph of "
	         "second 1797595200 on 1 vertex\n" +
	         one_failed},
	    {"counts below 4 from a pipe",
	     list("1797595200 3 -\n") +
	         "cat three.txt | doubling-chain-seed -c l.list\n" +
	         list("1797595200 0 -\n") +
	         "doubling-chain-seed -c l.list < /dev/null",
	     0, "-: OK\n-: OK\n", ""},
	    {"an empty pipe for 2 vertices",
	     list("1797595200 2 -\n") +
	         "doubling-chain-seed -c l.list < /dev/null",
	     1, "-: FAILED\n",
	     tool +
	         "standard input: cut short after line 0 of the graph "
	         "of second 1797595200\n" +
	         one_failed},
	    // A graph on 3 vertices and a line more, whose count the list
	    // gives.
	    {"a line past the end",
	     "{ cat three.txt; echo 'v9 v9 9'; } > more.txt\n" +
	         list("1797595200 3 more.txt\n") +
	         "doubling-chain-seed -c l.list",
	     1, "more.txt: FAILED\n",
	     tool +
	         "more.txt: goes on after line 3, the end of the graph "
	         "of second 1797595200 on 3 vertices\n" +
	         one_failed},
	};
}

TEST_P(SeedList, CheckAList)
{
	expect_command(*dir, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, SeedList, testing::ValuesIn(lists()), ByWhat());

} // namespace
