// The weights are rand() % 999 + 1 after srand(second), so the first few
// weights pin the second: first-lines.cpp reads them, seed-search.cpp
// finds the seed that draws them, and graph-check.cpp compares the graph
// with the lines that run writes, built by the generator's own code.
#include "tell.h"

#include "chain.h"
#include "failure.h"
#include "first-lines.h"
#include "graph-check.h"
#include "input.h"
#include "list-line.h"
#include "messages.h"
#include "names.h"
#include "output.h"
#include "seed-search.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace tell
{

// A file's time, or a pipe's clock, is just after its run started, or a
// little behind the run's own clock; the search starts a day above.
static constexpr uint32_t seconds_a_day = 86400;

int
file(const char *operand, bool named)
{
	return judged(operand, false, [&] {
		uint32_t start = uint32_t(input::written_at()) + seconds_a_day;
		unsigned weights[chain::search_weights];
		int count = first_lines::weights(weights);
		std::optional<uint32_t> seed =
		    seed_search::search(start, weights, count);
		if (!seed)
			fail(1,
			     "no second from 0 to 4294967295 draws the weights "
			     "of its first %d lines",
			     chain::fewest_weights);
		int n = graph_check::check(*seed);
		// A name that starts as a part's field would be read back as
		// one: "./" before it names the same file.
		if (named)
			std::printf("%s%u %d %s%s\n",
			            needs_escape(operand) ? "\\" : "", *seed, n,
			            starts_as_part(operand) ? "./" : "",
			            escaped(operand).c_str());
		else
			std::printf("%u %d\n", *seed, n);
		output::written();
	});
}

} // namespace tell
