/*
 * Writes the list of a graph's parts, each as a '#' line with its sources and line count, then a
 * list line that names its file. take_pattern() cuts the pattern at its %d into before and after,
 * and write_split() joins these around each number, so the pattern is never used as a printf
 * format.
 */
#include "split-form.h"

#include "base/names.h"
#include "chain/counts.h"
#include "chain/parts.h"
#include "lists/list-line.h"

#include <cstdio>

namespace doubling_chain::seed_tool
{

std::string
take_pattern(const char *pattern, Split &split)
{
	std::string text[2];
	int numbers = 0;
	const std::string shown = "PATTERN \"" + base::escaped(pattern) + "\"";
	for (const char *c = pattern; *c; c++) {
		if (*c != '%') {
			// The index is 0 until %d has come and 1 from then on: "a%%b-%d.txt" gives "a%b-" and
			// ".txt".
			text[numbers > 0] += *c;
			continue;
		}
		if (c[1] == '%') {
			text[numbers > 0] += '%';
			c++;
		} else if (c[1] == '\0') {
			return shown + " ends in a lone %: a percent sign "
			               "is written %%";
		} else if (c[1] != 'd') {
			return shown + " holds \"%" +
			       base::escaped(std::string(1, c[1])) +
			       "\": a % is followed by d, for the part's "
			       "number, or by %, for a percent sign";
		} else if (++numbers > 1) {
			return shown + " holds more than one %d: one stands "
			               "for the part's number";
		} else {
			c++;
		}
	}
	if (numbers == 0)
		return shown + " holds no %d for the part's number";
	// Set only once the whole pattern is accepted, so a refused one leaves split as it was.
	split.before = text[0];
	split.after = text[1];
	return "";
}

namespace
{

// What a part holds, for those who share work out or preallocate.
std::string
comment(const chain::Part &part)
{
	const int sources = part.last - part.first;
	if (sources <= 0)
		return "# no sources, 0 lines\n";
	long long lines = chain::lines_before(part.n, part.last) -
	                  chain::lines_before(part.n, part.first);
	std::string first = std::to_string(part.first);
	// last is one past the final source: first 3 and last 7 give "# sources 3 to 6".
	std::string s = sources == 1 ? "# source " + first
	                             : "# sources " + first + " to " +
	                                   std::to_string(part.last - 1);
	return s + ", " + std::to_string(lines) +
	       (lines == 1 ? " line\n" : " lines\n");
}

} // namespace

void
write_split(Tool &tool, const Split &split)
{
	// Numbers are padded to the digits of p, so that names sort in the order of the parts: with p
	// 100, part 7 is "007".
	const int width = int(std::to_string(split.p).size());
	std::string block;
	char number[16];
	for (int k = 1;; k++) {
		chain::Part part = chain::part_of(split.n, k, split.p);
		std::snprintf(number, sizeof number, "%0*d", width, k);
		block += comment(part);
		block +=
		    lists::list_line({split.second, part, false,
		                      split.before + number + split.after});
		block += '\n';
		// Whole blocks, not a write a line; k stops at p, which may
		// be the largest int.
		bool last = k == split.p;
		if (block.size() >= 65536 || last) {
			// After a failed write the loop stops, and close() below ends the run with the error
			// that put() kept.
			if (!tool.output.put(block.data(), block.size()))
				break;
			block.clear();
		}
		if (last)
			break;
	}
	tool.output.close();
}

} // namespace doubling_chain::seed_tool
