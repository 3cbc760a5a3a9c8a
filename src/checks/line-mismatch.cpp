#include "base/failure.h"
#include "base/text.h"
#include "chain/order.h"
#include "checks/line-order.h"
#include "checks/verdicts.h"
#include "draws/draws.h"

#include <cstring>
#include <string>
#include <string_view>

namespace doubling_chain::checks
{

using chain::Edge;
using chain::Next;

// The input has ended after the lines matched.
template <class Draw>
int
LineCheck<Draw>::at_end(Next want)
{
	if (tracking && want == Next::end)
		return int(listed);
	// The whole graph on another count than the listed.
	if (order.whole()) {
		int n = int(order.i + 1);
		if (listed >= 0)
			throw other_count(seed, n, listed);
		return n;
	}
	// Where a move may come next, a source's lines may have ended.
	bool source_end = tracking ? want == Next::move : order.can_move();
	end_with(say.cut_after(runs.line, source_end));
}

// The listed count's next line, want, which the input left for another
// one: held is what it holds there.
template <class Draw>
void
LineCheck<Draw>::leave(Next want, std::string_view held, unsigned wt)
{
	tracking = false;
	if (want == Next::end) {
		verdict = say.goes_on(runs.line, listed);
		return;
	}
	Edge e = chain::head_of(order, want);
	verdict = say.differs(
	    runs.line + 1, held,
	    quoted(base::formatted("v%lld v%lld %u", e.src, e.dst, wt)),
	    order.i + 1);
}

// The input's next line is neither line the order allows, or the input
// ends in it while it is still the start of one.
template <class Draw>
void
LineCheck<Draw>::mismatch(Next want, size_t have)
{
	const char *p = in.at();
	auto starts = [&](const Candidate &c) {
		return in.ended() && have < c.len &&
		       std::memcmp(p, c.text, have) == 0;
	};
	std::string_view held(p, have);
	// A line that starts a source past the next one hints at parts
	// joined out of order, where the count allows that source.
	say.count = tracking ? listed : order.hi;
	if (tracking) {
		if (want == Next::end)
			end_with(say.goes_on(runs.line, listed));
		const Candidate &c = want == Next::step ? step : move;
		if (starts(c))
			end_with(say.cut_in(runs.line + 1));
		end_with(say.differs(runs.line + 1, held, quoted(c.line()),
		                     order.i + 1));
	}
	if (starts(step) || starts(move))
		end_with(say.cut_in(runs.line + 1));
	if (order.whole())
		end_with(say.goes_on(runs.line, order.i + 1));
	std::string graph =
	    step.len && move.len
	        ? quoted(step.line()) + " or " + quoted(move.line())
	    : step.len ? quoted(step.line())
	               : quoted(move.line());
	end_with(say.differs(runs.line + 1, held, graph, order.i + 1));
}

// For each of the draws that the compare is built for.
template int LineCheck<draws::Model>::at_end(Next);
template int LineCheck<draws::Library>::at_end(Next);
template void LineCheck<draws::Model>::leave(Next, std::string_view, unsigned);
template void LineCheck<draws::Library>::leave(Next, std::string_view,
                                               unsigned);
template void LineCheck<draws::Model>::mismatch(Next, size_t);
template void LineCheck<draws::Library>::mismatch(Next, size_t);

} // namespace doubling_chain::checks
