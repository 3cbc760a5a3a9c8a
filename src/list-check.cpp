#include "list-check.h"

#include "graph-check.h"
#include "input.h"
#include "list-line.h"
#include "messages.h"
#include "names.h"
#include "output.h"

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
};

// Checks the file of one line of a list; returns the line's status, 2
// when it is not a list line.
int
check_line(const char *list, long long at, std::string_view text,
           const Options &o, Tally &tally)
{
	std::optional<ListLine> l = parse_list_line(text);
	if (!l) {
		say(list,
		    "line %lld is not \"SECOND N [K/P] FILE\" with SECOND from "
		    "0 to 4294967295, N from 0 to 2147483647 and K from 1 to "
		    "P",
		    at);
		tally.bad_lines++;
		return 2;
	}
	const char *name = l->name.c_str();
	int status = judged(name, o.status, [&] {
		if (l->whole)
			graph_check::check(l->second, l->part.n);
		else
			graph_check::check_part(l->second, l->part);
	});
	tally.graphs++;
	tally.failed += status != 0;
	if (!o.status && (status != 0 || !o.quiet)) {
		std::printf("%s%s: %s\n", needs_escape(name) ? "\\" : "",
		            escaped(name).c_str(),
		            status == 0 ? "OK" : "FAILED");
		output::written();
	}
	return status;
}

// Checks the files of the lines of the list, skipping blank lines and
// those that start with '#', as the checksum tools read theirs; returns
// the highest status.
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
	int status = 0;
	char *line = nullptr;
	size_t room = 0;
	ssize_t len;
	long long at = 0, checked = 0;
	while ((len = getline(&line, &room, f)) > 0) {
		at++;
		std::string_view text(line, size_t(len));
		// One carriage return before the line feed is a list written
		// on Windows.
		if (text.back() == '\n')
			text.remove_suffix(1);
		if (!text.empty() && text.back() == '\r')
			text.remove_suffix(1);
		if (text.empty() || text[0] == '#')
			continue;
		checked++;
		status = std::max(status, check_line(list, at, text, o, tally));
	}
	if (std::ferror(f)) {
		say(list, "%s", std::strerror(errno));
		status = 2;
	} else if (checked == 0) {
		say(list, "no lines to check");
		status = 2;
	}
	std::free(line);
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
	if (!options.status)
		summary(tally);
	return worst;
}

} // namespace list_check
