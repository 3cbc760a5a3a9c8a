// The weights are rand() % 999 + 1 after srand(second), so the first few
// weights pin the second: the library reads them, finds the seed that
// draws them, and compares the graph with the lines that run writes,
// built by the generator's own code.
#include "search-form.h"

#include "base/failure.h"
#include "chain/lines.h"
#include "checks/first-lines.h"
#include "checks/graph-check.h"
#include "lists/list-line.h"
#include "report.h"
#include "search/search.h"

#include <cstdint>
#include <optional>

namespace doubling_chain::seed_tool
{

// A file's time, or a pipe's clock, is just after its run started, or a
// little behind the run's own clock; the search starts a day above.
static constexpr uint32_t seconds_a_day = 86400;

int
tell_second(Tool &tool, const char *operand, bool named)
{
	return checked(tool, operand, false, [&](checks::Input &in) {
		uint32_t start = uint32_t(in.written_at()) + seconds_a_day;
		unsigned weights[chain::search_weights];
		int count = checks::first_weights(in, weights);
		std::optional<uint32_t> seed =
		    search::seed_of({start, tool.span}, weights, count,
		                    tool.settings(tool.status.searching()));
		tool.status.erase();
		if (!seed)
			base::fail(1, base::Kind::differs, 0,
			           "no second from 0 to 4294967295 draws the "
			           "weights of its first %d lines",
			           chain::fewest_weights);
		int n = checks::graph(in, *seed, -1,
		                      tool.settings(tool.status.checking()));
		if (named)
			tool.output.print(
			    "%s\n",
			    lists::list_line(
			        {*seed, chain::part_of(n, 1, 1), true, operand})
			        .c_str());
		else
			tool.output.print("%u %d\n", *seed, n);
	});
}

} // namespace doubling_chain::seed_tool
