// doubling-chain-seed on a set of graphs: the second of each of several
// files, a line each, and a list of those lines checked later, as checksum
// tools check a set of files.
#include "seed_fixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>

namespace
{

// Seconds that the expected graphs are made from. The rows below repeat them as plain digits
// inside commands, lists and messages, and the weights quoted there, such as "v1 v2 79", go with
// them, so changing one here means changing those strings too. All three lie under 4294967295, the
// highest SECOND that a list line may hold.
constexpr unsigned second_a = 1797595200u, second_b = 1797600000u,
                   second_c = 1797700000u;

// The graphs of the tables below, in dir.
void
write_graphs(const Scratch &dir)
{
	// The full graph on 1000 vertices, from which the altered, longer and partial files are all
	// derived. Each source has an edge to the vertex 1, 2, 4 and so on up to 512 further on, as
	// long as that is at most 1000. That gives ten steps of 1000 - 2^k lines each, 10000 - 1023 =
	// 8977 lines, the count that the row for longer.txt expects.
	const std::string a = expected(1000, second_a);
	graph_file(dir, a, second_a + 3, "a.txt");
	// Another second and another count than a.txt, so that a result printed for the wrong file, or
	// in the wrong order, shows in the output.
	graph_file(dir, expected(100, second_b), second_b + 3, "b.txt");
	// The four files have the same content, so only the treatment of the name can differ between
	// them. The space needs no escape; the newline, the backslash and the carriage return do.
	for (const char *name : {"with space.txt", "new\nline.txt",
	                         "back\\slash.txt", "cr\rname.txt"})
		graph_file(dir, expected(10, second_c), second_c + 3, name);
	// A name that starts as a part's field does in a list.
	if (mkdir((dir / "1").c_str(), 0777) != 0)
		throw std::runtime_error("cannot make " + dir / "1");
	// This is a file "2 x.txt" in directory "1". Written bare after "1797700000 10 ", its name
	// would read as part 1/2 of a file "x.txt", so the listing is expected to give it as "./1/2
	// x.txt".
	graph_file(dir, expected(10, second_c), second_c + 3, "1/2 x.txt");
	// Names whose first field has a slash but is not digits, one slash
	// and digits.
	for (const char *d : {"1/2", "5"})
		if (mkdir((dir / d).c_str(), 0777) != 0)
			throw std::runtime_error("cannot make " + dir / d);
	// The files are "3 x.txt" in "1/2" and " x.txt", with a leading space, in "5". Directory "1/2"
	// can only be made once "1" exists, and it does not collide with the file above, whose name
	// within "1" is "2 x.txt".
	for (const char *name : {"1/2/3 x.txt", "5/ x.txt"})
		graph_file(dir, expected(10, second_c), second_c + 3, name);
	// A copy split into lines, so that one can be changed while the text in a stays whole for
	// longer.txt and the parts made further down.
	std::vector<std::string> v = lines(a);
	v[499] = other_weight(v[499]);
	graph_file(dir, joined(v), second_a + 3, "altered.txt");
	// The same altered graph under a name with a newline, for the row that wants the name in a
	// message escaped and the message kept on one line.
	graph_file(dir, joined(v), second_a + 3, "new\naltered.txt");
	// The first 5000 of the 8977 lines. The cut falls between two lines, so every line present is
	// right and only the missing rest can give it away.
	graph_file(dir, expected(1000, second_a, 5000), second_a + 3,
	           "cut.txt");
	graph_file(dir, a + "v1 v2 5\n", second_a + 3, "longer.txt");
	// No bytes at all, which is the right content for a graph on 0 or 1 vertices and for a part
	// that has no sources. The rows list it as each of these, and also as part 6/20 of a graph on
	// 10 vertices, where it counts as cut short.
	graph_file(dir, "", second_a + 3, "empty.txt");
	// Empty as well, but under a name of its own for the row that passes it to -c as the list,
	// where having nothing to check is an error with status 2.
	graph_file(dir, "", second_a + 3, "empty.list");
	// One line for 2 vertices, and three lines for 3 in the next file. Graphs this small do not
	// tell their second, so the rows use them only in lists, which give it.
	graph_file(dir, expected(2, second_a), second_a + 3, "two.txt");
	graph_file(dir, expected(3, second_a), second_a + 3, "three.txt");
	// The graph of a.txt in three parts: sources 1 to 333, 334 to 666
	// and 667 to 999.
	const std::vector<std::string> whole = lines(a);
	// Three empty strings, one for each part, which the loop below fills in file order.
	std::vector<std::string> parts(3);
	for (const std::string &l : whole) {
		// A line starts with "v" and the source's number. Past the "v", stoll reads the digits and
		// stops at the space: "v334 v335 462" gives 334.
		long long src = std::stoll(l.substr(1));
		// The bounds must agree with how the tool splits 1000 vertices into 3 parts, or the rows
		// for 1/3, 2/3 and 3/3 fail. Source 333 goes to index 0, 334 and 666 to index 1, 667 to
		// index 2. Appending in file order keeps the lines of a part in the order of the whole
		// graph.
		parts[src <= 333 ? 0 : src <= 666 ? 1 : 2] += l + "\n";
	}
	// Files are numbered from 1, as K is in a K/P field, so index 0 becomes part-1.txt.
	for (int k = 0; k < 3; k++)
		graph_file(dir, parts[size_t(k)], second_a + 3,
		           "part-" + std::to_string(k + 1) + ".txt");
	// Part 2 once more, under a name that a list has to escape, for the row where a line has both
	// a part field and a leading backslash.
	graph_file(dir, parts[1], second_a + 3, "new\npart.txt");
	// Part 2 with another weight in a source's last step, which reaches
	// vertex 1000.
	std::vector<std::string> last = lines(parts[1]);
	// Comparing at position 0 makes rfind a test for a prefix. One line matches: 488 + 512 = 1000,
	// so 488 is the last source with a step of 512. Sources 334 to 488 are 155 sources of ten
	// lines each, which puts the line at 1550 of the part, the number its row expects.
	for (std::string &l : last)
		if (l.rfind("v488 v1000 ", 0) == 0)
			l = other_weight(l);
	graph_file(dir, joined(last), second_a + 3, "part-2-last.txt");
	// The first ten lines of part 2 are the whole of source 334, whose last step reaches 334 + 512
	// = 846. The cut therefore falls between two sources, not inside one.
	const std::vector<std::string> second = lines(parts[1]);
	graph_file(dir,
	           joined(std::vector<std::string>(second.begin(),
	                                           second.begin() + 10)),
	           second_a + 3, "part-2-cut.txt");
}

// One row of a table: a command and all that is expected of it. Rows are filled in by position,
// and out and err are both strings, so swapping them compiles and shows only as a failing row.
struct Case {
	const char *what;
	// This may be several commands, split by newlines. Names written as $'...' need a shell that
	// knows that quoting, and their backslashes are doubled here because C++ reads the string
	// first.
	std::string command; // run in dir, the tool first on PATH
	// What the shell ends with, which for several commands or a pipe is the status of the last
	// one. A row that needs the tool's status and then runs more has to print it, as the one with
	// a thousand lines does with echo.
	int status;
	std::string out, err;
};

// Each command answers at once: one that hangs fails its row within 10 s.
void
expect_cases(const Scratch &dir, const std::vector<Case> &cases)
{
	// The rows run in order in one directory, and what a row writes stays there for the next. That
	// is harmless for l.list, p.list and more.txt, since each row that uses one writes it first,
	// but no row may overwrite graphs.list or a file from write_graphs.
	for (const Case &c : cases)
		expect_run(shell_in(dir, c.command, 10), c.status, c.out, c.err,
		           c.what);
}

// A result line as printed for several files or with -H: the second, the count and the name. For
// one file without -H the name is left off, so those rows do not use these.
const std::string a_line = "1797595200 1000 a.txt\n",
                  b_line = "1797600000 100 b.txt\n";
const std::string tool = "doubling-chain-seed: ";
// No file name in front and no newline at the end, because the two tests finish it differently: a
// list gives the count and the message ends here, while the search adds a second candidate line.
const std::string altered =
    "line 500 differs from the graph of second 1797595200: it holds \"v50 "
    "v562 210\" where the graph has \"v50 v562 209\"";
// Built from tool when the program starts. Constants in one file are initialised in the order they
// are written, so this has to stay below tool.
const std::string warning = tool + "WARNING: ";

// The warning for the parts of a.txt's graph that are not listed.
std::string
parts_missing(const std::string &parts)
{
	// The argument carries the total too, as in "1, 3 of 3". The wording is for two or more
	// missing parts; a single one reads "part 2 of 3 ... is not listed", and the rows for that
	// spell it out.
	return warning + "parts " + parts +
	       " of the graph of second 1797595200 on 1000 vertices are not "
	       "listed\n";
}

TEST(Seed, SeveralFiles)
{
	Scratch dir;
	write_graphs(dir);
	// Not knowing the count, the search form offers both lines that
	// could come next.
	const std::string searched = altered + " or \"v51 v52 209\"\n";
	// Good files are told on standard output in the order given, the others on standard error, and
	// a bad file does not stop the ones after it. Status 1 is for a graph that does not match and
	// 2 for a file that cannot be read. The highest wins, so one pair of rows gives the same two
	// files in both orders. The row with standard input closed matters because open returns the
	// lowest free descriptor, which would then be 0, the one that "-" reads.
	expect_cases(
	    dir,
	    {
	        {"all whole", "doubling-chain-seed a.txt b.txt", 0,
	         a_line + b_line, ""},
	        {"one altered", "doubling-chain-seed a.txt altered.txt b.txt",
	         1, a_line + b_line, tool + "altered.txt: " + searched},
	        {"one cut short", "doubling-chain-seed cut.txt a.txt", 1,
	         a_line,
	         tool + "cut.txt: cut short after line 5000 of the graph of "
	                "second 1797595200\n"},
	        {"one missing", "doubling-chain-seed a.txt missing b.txt", 2,
	         a_line + b_line,
	         tool + "missing: No such file or directory\n"},
	        {"the highest status",
	         "doubling-chain-seed altered.txt missing", 2, "",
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
	        {"standard input once", "doubling-chain-seed a.txt - - < b.txt",
	         2, a_line + "1797600000 100 -\n",
	         tool + "standard input: read already, as an earlier \"-\"\n"},
	        // Closed, standard input is not taken for the next file
	        // opened.
	        {"standard input closed", "doubling-chain-seed a.txt - <&-", 2,
	         a_line, tool + "standard input: Bad file descriptor\n"},
	        // One file is told as before, without its name; -H names it.
	        {"one file", "doubling-chain-seed a.txt", 0,
	         "1797595200 1000\n", ""},
	        {"one file, -H", "doubling-chain-seed -H a.txt", 0, a_line, ""},
	        {"standard input, --with-filename",
	         "doubling-chain-seed --with-filename < a.txt", 0,
	         "1797595200 1000 -\n", ""},
	    });
}

// Runs with -c. Status 0 means that each listed graph matched, though parts may be missing from
// the list. Status 1 is for a graph that differs, or with --strict for a set of parts that is not
// complete. Status 2, which wins over 1, is for a file that cannot be read, a line that is no list
// line, or a list with nothing to check.
TEST(Seed, CheckAList)
{
	Scratch dir;
	write_graphs(dir);
	// The tool writes the list that it later reads, so the rows on graphs.list test that every
	// escaped name survives the round trip. Those rows mean nothing without the list, hence an
	// ASSERT, which ends the test here if the command fails.
	ASSERT_TRUE(shell_in(dir, "doubling-chain-seed a.txt b.txt 'with "
	                          "space.txt' $'new\\nline.txt' "
	                          "'back\\slash.txt' $'cr\\rname.txt' > "
	                          "graphs.list")
	                .exited(0));
	// In the order of the files in the command above. An escaped name puts a backslash at the
	// start of its line, as in the listing: the file back\slash.txt is reported as
	// \back\\slash.txt.
	const std::string all_ok = "a.txt: OK\nb.txt: OK\nwith space.txt: OK\n"
	                           "\\new\\nline.txt: OK\n"
	                           "\\back\\\\slash.txt: OK\n"
	                           "\\cr\\rname.txt: OK\n";
	const std::string bad_line =
	    " is not \"SECOND N [K/P] FILE\" with SECOND from 0 to 4294967295, "
	    "N from 0 to 2147483647 and K from 1 to P\n";
	// Gives a command that writes the text to l.list, replacing what the row before left there. It
	// ends in a newline, so that the command appended to it starts on a line of its own. Inside
	// it, the parameter hides the helper function lines.
	auto list = [](const std::string &lines) {
		// As an argument to %s the text is written byte for byte: a backslash in an escaped name
		// stays as it is, and no line feed is added at the end. An argument cannot hold a NUL, so
		// the row that needs one puts it in the format of its own printf instead.
		return "printf '%s' " + quote(lines) + " > l.list\n";
	};
	// For lists with one valid line. A file that cannot be opened counts as FAILED too, while
	// lines that are not list lines are left out of both numbers. It comes after the messages on
	// single files and before the warning on missing parts.
	const std::string one_failed =
	    warning + "1 of 1 listed graphs FAILED\n";
	expect_cases(
	    dir,
	    {
	        {"the list the files made",
	         "doubling-chain-seed -c graphs.list", 0, all_ok, ""},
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
	         "doubling-chain-seed -H '1/2/3 x.txt' '5/ x.txt' > p.list\n"
	         "cat p.list\n"
	         "doubling-chain-seed -c p.list",
	         0,
	         "1797700000 10 1/2/3 x.txt\n1797700000 10 5/ x.txt\n"
	         "1/2/3 x.txt: OK\n5/ x.txt: OK\n",
	         ""},
	        {"a name that starts with a slash and digits",
	         list("1797700000 10 /5 no-such.txt\n") +
	             "doubling-chain-seed -c l.list",
	         2, "/5 no-such.txt: FAILED\n",
	         tool + "/5 no-such.txt: No such file or directory\n" +
	             one_failed},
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
	        {"comments and blank lines",
	         list("# made today\n\n1797595200 1000 a.txt\n\n#\n") +
	             "doubling-chain-seed -c l.list",
	         0, "a.txt: OK\n", ""},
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
	         list("1797595201 1000 a.txt\n") +
	             "doubling-chain-seed -c l.list",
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
	        {"altered, cut short, longer",
	         list("1797595200 1000 altered.txt\n1797595200 1000 cut.txt\n"
	              "1797595200 1000 longer.txt\n") +
	             "doubling-chain-seed -c l.list",
	         1,
	         "altered.txt: FAILED\ncut.txt: FAILED\nlonger.txt: FAILED\n",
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
	        {"--quiet, all whole",
	         "doubling-chain-seed --quiet -c graphs.list", 0, "", ""},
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
	         tool +
	             "l.list: none of its lines is \"SECOND N [K/P] FILE\"\n"},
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
	         list("1797595200 1000 -\n") +
	             "doubling-chain-seed -c l.list <&-",
	         2, "-: FAILED\n",
	         tool + "standard input: Bad file descriptor\n" + one_failed},
	        {"standard input closed, as the list",
	         "doubling-chain-seed -c <&-", 2, "",
	         tool + "standard input: Bad file descriptor\n"},
	        {"an empty list", "doubling-chain-seed -c empty.list", 2, "",
	         tool + "empty.list: no lines to check\n"},
	        {"an empty standard input",
	         "doubling-chain-seed -c - < /dev/null", 2, "",
	         tool + "standard input: no lines to check\n"},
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
	         list("1797595200 1 cut.txt\n") +
	             "doubling-chain-seed -c l.list",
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
	        {"two splits of one graph",
	         list("1797595200 1000 1/3 part-1.txt\n1797595200 1000 2/3 "
	              "part-2.txt\n1797595200 1000 3/3 part-3.txt\n"
	              "1797595200 1000 1/1 a.txt\n") +
	             "doubling-chain-seed -c --quiet l.list",
	         0, "",
	         warning + "the graph of second 1797595200 on 1000 vertices is "
	                   "listed in parts of more than one split, into 1 and "
	                   "3 parts\n"},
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
	        {"a line past the end",
	         "{ cat three.txt; echo 'v9 v9 9'; } > more.txt\n" +
	             list("1797595200 3 more.txt\n") +
	             "doubling-chain-seed -c l.list",
	         1, "more.txt: FAILED\n",
	         tool +
	             "more.txt: goes on after line 3, the end of the graph "
	             "of second 1797595200 on 3 vertices\n" +
	             one_failed},
	    });
}

} // namespace
