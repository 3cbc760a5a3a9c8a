#include "list-check.h"

#include "chain-order.h"
#include "graph-check.h"
#include "input.h"
#include "list-line.h"
#include "messages.h"
#include "names.h"
#include "output.h"
#include "part-sets.h"
#include "verdicts.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <err.h>
#include <string>
#include <string_view>

namespace list_check
{
namespace
{

// What the lists held, for the summary at the end.
struct Tally {
	long long graphs = 0, failed = 0, bad_lines = 0;
	PartSets parts;
};

// The lines that are not list lines before the first that is are held
// back, as a file that has none is no list at all, and says so once; a
// file with more than this many such lines before a list line is none.
constexpr size_t most_held = 1000;

void
say_not_a_list_line(const char *list, long long at)
{
	say(list,
	    "line %lld is not \"SECOND N [K/P] FILE\" with SECOND from 0 to "
	    "4294967295, N from 0 to 2147483647 and K from 1 to P",
	    at);
}

// Whether a line is an edge line, as a graph's lines are.
bool
edge_line(std::string_view text)
{
	std::string line(text);
	line += '\n';
	const char *p = line.data();
	chain_order::Edge e;
	return chain_order::parse(p, p + line.size(), e) ==
	       chain_order::Shape::edge;
}

// Checks the file of one list line; returns its status.
int
check_file(const ListLine &l, const Options &o, Tally &tally)
{
	const char *name = l.name.c_str();
	int status = judged(name, o.status, [&] {
		if (l.whole)
			graph_check::check(l.second, l.part.n);
		else
			graph_check::check_part(l.second, l.part);
	});
	tally.graphs++;
	tally.failed += status != 0;
	if (!l.whole)
		tally.parts.add(l.second, l.part);
	if (!o.status && (status != 0 || !o.quiet)) {
		std::printf("%s%s: %s\n", needs_escape(name) ? "\\" : "",
		            escaped(name).c_str(),
		            status == 0 ? "OK" : "FAILED");
		output::written();
	}
	return status;
}

// One list as it is read, line by line: the lines that are not list lines
// before the first that is are held back, as a file that has none is no
// list at all, and says so once.
class ListReader
{
      public:
	ListReader(const char *list, const Options &o, Tally &tally)
	    : list(list), o(o), tally(tally)
	{
	}

	// Takes the list's line at, which is not blank or a comment; false
	// where the list is found to be none, has said so, and is read no
	// further.
	bool take(long long at, std::string_view text)
	{
		checked++;
		std::optional<ListLine> l = parse_list_line(text);
		if (l || listed) {
			say_held();
			if (l)
				status =
				    std::max(status, check_file(*l, o, tally));
			else
				bad(at);
			return true;
		}
		if (checked == 1 && edge_line(text)) {
			say(list,
			    "line %lld is %s, a graph's line, not \"SECOND N "
			    "[K/P] FILE\": a graph is checked without -c",
			    at, quoted(text).c_str());
			return false;
		}
		if (held.size() == most_held) {
			say(list,
			    "none of its first %lld lines is \"SECOND N [K/P] "
			    "FILE\"",
			    at);
			return false;
		}
		held.push_back(at);
		return true;
	}

	// The status of the list once it has been read, the lines held back
	// said if it had none; said, where take() said it is none.
	int status_at_end(bool said)
	{
		if (listed)
			return status;
		if (said)
			return 2;
		if (checked == 0)
			say(list, "no lines to check");
		else if (held.size() == 1)
			say_not_a_list_line(list, held[0]);
		else
			say(list,
			    "none of its lines is \"SECOND N [K/P] FILE\"");
		return 2;
	}

      private:
	const char *list;
	const Options &o;
	Tally &tally;
	long long checked = 0;       // its lines, but blanks and comments
	bool listed = false;         // a list line has come
	std::vector<long long> held; // lines before the first list line
	int status = 0;

	void bad(long long at)
	{
		say_not_a_list_line(list, at);
		tally.bad_lines++;
		status = 2;
	}

	// A list line has come: the lines held back are said as they come.
	void say_held()
	{
		if (listed)
			return;
		listed = true;
		for (long long at : held)
			bad(at);
	}
};

// Reads the lines of the list, passing over blank lines and those that
// start with '#', as the checksum tools read theirs, and checks the file
// of each; returns the highest status.
int
read_list(FILE *f, const char *list, const Options &o, Tally &tally)
{
	ListReader reader(list, o, tally);
	char *line = nullptr;
	size_t room = 0;
	ssize_t len;
	long long at = 0;
	bool said = false;
	while (!said && (len = getline(&line, &room, f)) > 0) {
		at++;
		std::string_view text(line, size_t(len));
		// One carriage return before the line feed is a list written
		// on Windows.
		if (text.back() == '\n')
			text.remove_suffix(1);
		if (!text.empty() && text.back() == '\r')
			text.remove_suffix(1);
		if (!text.empty() && text[0] != '#')
			said = !reader.take(at, text);
	}
	std::free(line);
	if (std::ferror(f)) {
		say(list, "%s", std::strerror(errno));
		return 2;
	}
	return reader.status_at_end(said);
}

int
check_list(const char *operand, const Options &o, Tally &tally)
{
	bool standard = std::strcmp(operand, "-") == 0;
	const char *list = input_name(operand);
	if (standard && !input::claim_standard_input()) {
		say(list, "read already, as an earlier \"-\"");
		return 2;
	}
	FILE *f = standard ? stdin : std::fopen(operand, "re");
	if (!f) {
		say(list, "%s", std::strerror(errno));
		return 2;
	}
	int status = read_list(f, list, o, tally);
	if (!standard)
		std::fclose(f);
	return status;
}

// After a check in which some graphs failed or some lines were not list
// lines, one line that counts them, as the checksum tools end.
void
summary(const Tally &t)
{
	if (t.failed == 0 && t.bad_lines == 0)
		return;
	std::string s = "WARNING: ";
	if (t.failed > 0)
		s += std::to_string(t.failed) + " of " +
		     std::to_string(t.graphs) + " listed graphs FAILED";
	if (t.failed > 0 && t.bad_lines > 0)
		s += ", and ";
	if (t.bad_lines > 0)
		s += std::to_string(t.bad_lines) +
		     (t.bad_lines == 1 ? " line is" : " lines are") +
		     " not \"SECOND N [K/P] FILE\"";
	warnx("%s", s.c_str());
}

} // namespace

int
check(const std::vector<const char *> &lists, const Options &options)
{
	Tally tally;
	int worst = 0;
	for (const char *list : lists)
		worst = std::max(worst, check_list(list, options, tally));
	std::vector<std::string> faults = tally.parts.faults();
	if (!options.status) {
		summary(tally);
		for (const std::string &f : faults)
			warnx("%s", f.c_str());
	}
	if (options.strict && !faults.empty())
		worst = std::max(worst, 1);
	return worst;
}

} // namespace list_check
