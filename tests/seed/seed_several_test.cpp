// doubling-chain-seed on several files: the second of each, a line each,
// "SECOND N FILE", which a list can hold to be checked later.
#include "support/case_name.h"
#include "support/sets_fixtures.h"

#include <gtest/gtest.h>

namespace
{

class SeedSeveral : public SetsOfGraphs
{
};

// Not knowing the count, the search form offers both lines that could
// come next.
const std::string searched = altered + " or \"v51 v52 209\"\n";

std::vector<Command>
several()
{
	return {
	    {"all whole", "doubling-chain-seed a.txt b.txt", 0, a_line + b_line,
	     ""},
	    {"one altered", "doubling-chain-seed a.txt altered.txt b.txt", 1,
	     a_line + b_line, tool + "altered.txt: " + searched},
	    {"one cut short", "doubling-chain-seed cut.txt a.txt", 1, a_line,
	     tool + "cut.txt: cut short after line 5000 of the graph of "
	            "second 1797595200\n"},
	    {"one missing", "doubling-chain-seed a.txt missing b.txt", 2,
	     a_line + b_line, tool + "missing: No such file or directory\n"},
	    {"the highest status", "doubling-chain-seed altered.txt missing", 2,
	     "",
	     tool + "altered.txt: " + searched + tool +
	         "missing: No such file or directory\n"},
	    {"the highest status first",
	     "doubling-chain-seed missing altered.txt", 2, "",
	     tool + "missing: No such file or directory\n" + tool +
	         "altered.txt: " + searched},
	    // A backslash leads the line of a name with a newline, a
	    // carriage return or a backslash in it, and each of them is
	    // escaped; so are the names in messages, each one line.
	    {"names",
	     "doubling-chain-seed 'with space.txt' $'new\\nline.txt' "
	     "'back\\slash.txt' $'cr\\rname.txt'",
	     0,
	     "1797700000 10 with space.txt\n"
	     "\\1797700000 10 new\\nline.txt\n"
	     "\\1797700000 10 back\\\\slash.txt\n"
	     "\\1797700000 10 cr\\rname.txt\n",
	     ""},
	    {"names in messages",
	     "doubling-chain-seed $'new\\naltered.txt' $'no\\nsuch' "
	     "$'no\\rsuch\\\\'",
	     2, "",
	     tool + "new\\naltered.txt: " + searched + tool +
	         "no\\nsuch: No such file or directory\n" + tool +
	         "no\\rsuch\\\\: No such file or directory\n"},
	    {"standard input once", "doubling-chain-seed a.txt - - < b.txt", 2,
	     a_line + "1797600000 100 -\n",
	     tool + "standard input: read already, as an earlier \"-\"\n"},
	    // Closed, standard input is not taken for the next file
	    // opened.
	    {"standard input closed", "doubling-chain-seed a.txt - <&-", 2,
	     a_line, tool + "standard input: Bad file descriptor\n"},
	    // One file is told as before, without its name; -H names it.
	    {"one file", "doubling-chain-seed a.txt", 0, "1797595200 1000\n",
	     ""},
	    {"one file, -H", "doubling-chain-seed -H a.txt", 0, a_line, ""},
	    {"standard input, --with-filename",
	     "doubling-chain-seed --with-filename < a.txt", 0,
	     "1797595200 1000 -\n", ""},
	};
}

TEST_P(SeedSeveral, SeveralFiles)
{
	expect_command(*dir, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, SeedSeveral, testing::ValuesIn(several()), ByWhat());

} // namespace
