#include "checks/line-check.h"

#include "base/failure.h"
#include "base/text.h"
#include "chain/counts.h"
#include "chain/line-bytes.h"
#include "chain/lines.h"
#include "chain/order.h"
#include "checks/run-compare.h"
#include "checks/verdicts.h"
#include "draws/draws.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace doubling_chain::checks
{
namespace
{

using base::fail;
using base::Kind;
using chain::Edge;
using chain::Next;
using chain::Order;

// A line that the order allows next, made with its weight: the next step
// of the source, or the move to the next source. Empty where the order
// does not allow it.
struct Candidate {
	char text[chain::longest_line + chain::over_copy];
	size_t len = 0;

	std::string_view line() const
	{
		return {text, len};
	}
};

template <class Draw> class Check
{
      public:
	Check(Input &in, unsigned seed, long long listed, Draw draw,
	      Verdicts say)
	    : in(in), seed(seed), listed(listed), tracking(listed >= 0),
	      draw(draw), say(std::move(say)), runs{in, 0, {}}
	{
		// A listed count bounds the sources a line may start.
		if (listed >= 0)
			this->say.count = listed;
	}

	// At line x of the graph on count vertices, the lines before it
	// matched.
	void resume(long long count, long long x)
	{
		say.count = count;
		order = chain::order_after(count, x);
		if (x > 0) {
			long long i;
			int k;
			chain::line_at(count, x - 1, &i, &k);
			lines = chain::Lines(i, k + 1);
		}
		runs.line = x;
	}

	int run();
	void run_part(const Part &p, long long x);

      private:
	Input &in;
	unsigned seed;
	long long listed; // the count the list gives, or -1
	// The lines so far are the listed count's own; once they are not,
	// the message that says where.
	bool tracking;
	Draw draw;
	Verdicts say;
	Order order;
	chain::Lines lines;
	RunCompare runs; // its line: the lines matched
	Candidate step, move;
	// Where the writer's blocks are made, once the count is known.
	std::unique_ptr<char[]> room;

	// The listed count's own verdict, once the lines leave it.
	base::Failure verdict;

	// Throws the verdict, unless the listed count's own came before it.
	[[noreturn]] void end_with(const base::Failure &f) const
	{
		throw listed >= 0 && !tracking ? verdict : f;
	}

	// Compares the writer's blocks of the count's lines from source
	// first, step k, to last, not included; then the input must end.
	void compare_to_end(int n, int first, int k, int last);

	bool compare(const char *want, size_t len, long long made_lines = -1);
	int finish(int n);
	int at_end(Next want);
	bool try_line(Next kind, Candidate &c, size_t have, unsigned wt,
	              Next want);
	void leave(Next want, std::string_view held, unsigned wt);
	[[noreturn]] void mismatch(Next want, size_t have);
	bool certain() const;
	void certain_steps();
};

// Compares a run of lines with the input, and moves past it; else fails
// where they part.
template <class Draw>
__attribute__((always_inline)) inline bool
Check<Draw>::compare(const char *want, size_t len, long long made_lines)
{
	if (!runs.matches(want, len, made_lines))
		end_with(runs.parted(want, len, say));
	return true;
}

template <class Draw>
void
Check<Draw>::compare_to_end(int n, int first, int k, int last)
{
	if (first < last) {
		room.reset(new char[chain::emit_room]);
		chain::emit(
		    n, first, k, last, lines, std::ref(draw),
		    [this](const char *w, size_t len) {
			    return compare(w, len);
		    },
		    room.get());
	}
	if (in.ready(1) > 0)
		end_with(say.goes_on(runs.line, n));
}

// The lines so far leave one count, n, and source i has made all its
// steps on it: the rest is that count's graph from source i + 1.
template <class Draw>
int
Check<Draw>::finish(int n)
{
	say.count = n;
	compare_to_end(n, int(order.i + 1), 0, n);
	if (listed >= 0 && !tracking)
		throw other_count(seed, n, listed);
	return n;
}

// The input has ended after the lines matched.
template <class Draw>
int
Check<Draw>::at_end(Next want)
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

// Whether the input's next line is the candidate of kind, made with weight
// wt, and moves past it if it is; else leaves the candidate for the
// message. Inline in the loop of run(), where a call for each line of a
// pipe costs more than the line's compare.
template <class Draw>
__attribute__((always_inline)) inline bool
Check<Draw>::try_line(Next kind, Candidate &c, size_t have, unsigned wt,
                      Next want)
{
	c.len = 0;
	if (!(kind == Next::step ? order.can_step() : order.can_move()))
		return false;
	char *end;
	if (kind == Next::step) {
		end = lines.line(c.text, order.steps, wt);
	} else {
		// can_move holds i + 2 within the count, so in int.
		lines.source(int(order.i + 1));
		end = lines.line(c.text, 0, wt);
	}
	c.len = size_t(end - c.text);
	if (have < c.len || !chain::same_line(in.at(), c.text, c.len))
		return false;
	if (tracking && want != kind)
		leave(want, c.line(), wt);
	if (kind == Next::step)
		order.step();
	else
		order.move();
	in.skip(c.len);
	runs.line++;
	return true;
}

// The listed count's next line, want, which the input left for another
// one: held is what it holds there.
template <class Draw>
void
Check<Draw>::leave(Next want, std::string_view held, unsigned wt)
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
Check<Draw>::mismatch(Next want, size_t have)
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

// The steps of source i that every count still allowed has are certain,
// and a move before them is not allowed: they are made and compared in
// one go, as the writer does, and fail as they would line by line. A
// listed count below 2 is not among those counts, and leaves at the first
// line.
template <class Draw>
bool
Check<Draw>::certain() const
{
	return order.can_step() && order.next_step() <= order.lo &&
	       (!tracking || listed >= order.lo);
}

template <class Draw>
void
Check<Draw>::certain_steps()
{
	char run[chain::max_steps * chain::longest_line + chain::over_copy];
	char *r = run;
	int made = 0;
	for (; order.can_step() && order.next_step() <= order.lo; made++) {
		r = lines.line(r, order.steps, chain::weight(draw()));
		order.step();
	}
	compare(run, size_t(r - run), made);
}

template <class Draw>
int
Check<Draw>::run()
{
	for (;;) {
		if (order.known())
			return finish(int(order.hi));
		if (certain()) {
			certain_steps();
			continue;
		}
		// No line is longer than longest_line, so with that many
		// bytes ready, or the input's end, the whole line is here.
		size_t have = in.ready(chain::longest_line);
		Next want =
		    tracking ? chain::next_of(order, listed) : Next::end;
		if (have == 0)
			return at_end(want);
		unsigned wt = chain::weight(draw());
		if (try_line(Next::step, step, have, wt, want) ||
		    try_line(Next::move, move, have, wt, want))
			continue;
		mismatch(want, have);
	}
}

// The lines of the part from line x on, up to its last source, not
// included; then the input must end.
template <class Draw>
void
Check<Draw>::run_part(const Part &p, long long x)
{
	long long first = chain::lines_before(p.n, p.first),
	          last = chain::lines_before(p.n, p.last);
	long long i = p.last;
	int k = 0;
	if (x < last)
		chain::line_at(p.n, x, &i, &k);
	runs.line = x - first;
	lines = chain::Lines(i, k);
	compare_to_end(p.n, int(i), k, p.last);
}

} // namespace

template <class Draw>
int
by_line(Input &in, unsigned seed, long long listed, Draw draw)
{
	return Check<Draw>(in, seed, listed, draw, of_graph(seed)).run();
}

template <class Draw>
int
by_line_from(Input &in, unsigned seed, long long listed, Draw draw, int count,
             long long x)
{
	Check<Draw> c(in, seed, listed, draw, of_graph(seed));
	c.resume(count, x);
	return c.run();
}

template <class Draw>
void
part_by_line(Input &in, unsigned seed, const Part &p, long long x, Draw draw)
{
	Check<Draw>(in, seed, -1, draw, of_part(seed, p.n, p.k, p.p))
	    .run_part(p, x);
}

// The model's streams where they fit this C library, else the library.
template int by_line(Input &, unsigned, long long, draws::Model);
template int by_line(Input &, unsigned, long long, draws::Library);
template int by_line_from(Input &, unsigned, long long, draws::Model, int,
                          long long);
template void part_by_line(Input &, unsigned, const Part &, long long,
                           draws::Model);
template void part_by_line(Input &, unsigned, const Part &, long long,
                           draws::Library);

} // namespace doubling_chain::checks
