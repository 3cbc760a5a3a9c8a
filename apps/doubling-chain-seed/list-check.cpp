#include "list-check.h"

#include "base/failure.h"
#include "base/names.h"
#include "chain/order.h"
#include "checks/graph-check.h"
#include "checks/verdicts.h"
#include "lists/list-line.h"
#include "lists/list-reader.h"
#include "lists/part-sets.h"
#include "report.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <err.h>
#include <string>
#include <string_view>

namespace doubling_chain::seed_tool
{
namespace
{

using lists::ListLine;
using lists::ListReader;

// What the lists held, for the summary at the end.
struct Tally {
	long long graphs = 0, failed = 0, bad_lines = 0;
	lists::PartSets parts;
};

// The lines that are not list lines before the first that is are held
// back, as a file that has none is no list at all, and says so once; a
// file with more than this many such lines before a list line is none.
constexpr size_t most_held = 1000;

// Whether a line is an edge line, as a graph's lines are.
bool
edge_line(std::string_view text)
{
	std::string line(text);
	line += '\n';
	const char *p = line.data();
	chain::Edge e;
	return chain::parse(p, p + line.size(), e) == chain::Shape::edge;
}

// One list as it is checked, line by line: the lines that are not list
// lines before the first that is are held back, as a file that has none
// is no list at all, and says so once.
class ListCheck
{
      public:
	ListCheck(Tool &tool, const char *list, const CheckOptions &o,
	          Tally &tally)
	    : tool(tool), list(list), o(o), tally(tally)
	{
	}

	// Takes the list's line at, which is not blank or a comment, or is
	// too long to be a list line; false where the list is found to be
	// none, has said so, and is read no further.
	bool read_line(long long at, std::string_view text, bool too_long)
	{
		taken++;
		std::optional<ListLine> l;
		if (!too_long)
			l = lists::parse_list_line(text);
		if (l || listed) {
			say_held();
			if (l)
				status = std::max(status, check_file(*l));
			else
				bad(at);
			return true;
		}
		if (too_long) {
			say(tool.status, list,
			    "line %lld is longer than any line \"SECOND N "
			    "[K/P] FILE\" can be: it is no list",
			    at);
			return false;
		}
		if (taken == 1 && edge_line(text)) {
			say(tool.status, list,
			    "line %lld is %s, a graph's line, not \"SECOND N "
			    "[K/P] FILE\": a graph is checked without -c",
			    at, checks::quoted(text).c_str());
			return false;
		}
		if (held.size() == most_held) {
			say(tool.status, list,
			    "none of its first %lld lines is \"SECOND N [K/P] "
			    "FILE\"",
			    at);
			return false;
		}
		held.push_back(at);
		return true;
	}

	// The status of the list once it has been read, the lines held back
	// said if it had none; said, where read_line() said it is none.
	int status_at_end(bool said)
	{
		if (listed)
			return status;
		if (said)
			return 2;
		if (taken == 0)
			say(tool.status, list, "no lines to check");
		else if (held.size() == 1)
			say_not_a_list_line(held[0]);
		else
			say(tool.status, list,
			    "none of its lines is \"SECOND N [K/P] FILE\"");
		return 2;
	}

      private:
	Tool &tool;
	const char *list;
	const CheckOptions &o;
	Tally &tally;
	long long taken = 0;         // its lines, but blanks and comments
	bool listed = false;         // a list line has come
	std::vector<long long> held; // lines before the first list line
	int status = 0;

	void say_not_a_list_line(long long at)
	{
		say(tool.status, list,
		    "line %lld is not \"SECOND N [K/P] FILE\" with SECOND from "
		    "0 to 4294967295, N from 0 to 2147483647 and K from 1 to P",
		    at);
	}

	void bad(long long at)
	{
		say_not_a_list_line(at);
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

	// Checks the file of one list line; returns its status.
	int check_file(const ListLine &l)
	{
		const char *name = l.name.c_str();
		int s = checked_file(l);
		tally.graphs++;
		tally.failed += s != 0;
		if (!l.whole)
			tally.parts.add(l.second, l.part);
		if (!o.status && (s != 0 || !o.quiet))
			tool.output.print("%s%s: %s\n",
			                  base::needs_escape(name) ? "\\" : "",
			                  base::escaped(name).c_str(),
			                  s == 0 ? "OK" : "FAILED");
		return s;
	}

	int checked_file(const ListLine &l)
	{
		base::Settings settings = tool.settings(tool.status.checking());
		return checked(
		    tool, l.name.c_str(), o.status, [&](checks::Input &in) {
			    if (l.whole)
				    checks::graph(in, l.second, l.part.n,
				                  settings);
			    else
				    checks::part(in, l.second, l.part,
				                 settings);
		    });
	}
};

// Reads the lines of the list, passing over blank lines and those that
// start with '#', as the checksum tools read theirs, and checks the file
// of each; returns the highest status.
int
read_list(Tool &tool, FILE *f, const char *list, const CheckOptions &o,
          Tally &tally)
{
	ListCheck check(tool, list, o, tally);
	ListReader reader(f);
	std::string_view text;
	ListReader::Got got;
	bool said = false;
	try {
		while (!said &&
		       (got = reader.next(text)) != ListReader::Got::end)
			if (!text.empty() && text[0] != '#')
				said = !check.read_line(
				    reader.number(), text,
				    got == ListReader::Got::too_long);
	} catch (const base::Failure &failure) {
		say(tool.status, list, "%s", failure.message.c_str());
		return 2;
	}
	return check.status_at_end(said);
}

int
check_list(Tool &tool, const char *operand, const CheckOptions &o, Tally &tally)
{
	bool standard = std::strcmp(operand, "-") == 0;
	const char *list = input_name(operand);
	if (standard && tool.standard_input_read) {
		say(tool.status, list, "read already, as an earlier \"-\"");
		return 2;
	}
	if (standard)
		tool.standard_input_read = true;
	FILE *f = standard ? stdin : std::fopen(operand, "re");
	if (!f) {
		say(tool.status, list, "%s", std::strerror(errno));
		return 2;
	}
	int status = read_list(tool, f, list, o, tally);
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
check_lists(Tool &tool, const std::vector<const char *> &lists,
            const CheckOptions &options)
{
	Tally tally;
	int worst = 0;
	for (const char *list : lists)
		worst = std::max(worst, check_list(tool, list, options, tally));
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

} // namespace doubling_chain::seed_tool
