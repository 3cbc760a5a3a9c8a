#include "checks/line-check.h"

#include "chain/counts.h"
#include "chain/line-bytes.h"
#include "chain/lines.h"
#include "chain/order.h"
#include "checks/line-order.h"
#include "checks/verdicts.h"
#include "draws/draws.h"

#include <functional>

namespace doubling_chain::checks
{

using chain::Next;

// Compares a run of lines with the input, and moves past it; else fails
// where they part.
template <class Draw>
__attribute__((always_inline)) inline bool
LineCheck<Draw>::compare(const char *want, size_t len, long long made_lines)
{
	if (!runs.matches(want, len, made_lines))
		end_with(runs.parted(want, len, say));
	return true;
}

template <class Draw>
void
LineCheck<Draw>::compare_to_end(int n, int first, int k, int last)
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
LineCheck<Draw>::finish(int n)
{
	say.count = n;
	compare_to_end(n, int(order.i + 1), 0, n);
	if (listed >= 0 && !tracking)
		throw other_count(seed, n, listed);
	return n;
}

// Whether the input's next line is the candidate of kind, made with weight
// wt, and moves past it if it is; else leaves the candidate for the
// message. Inline in the loop of run(), where a call for each line of a
// pipe costs more than the line's compare.
template <class Draw>
__attribute__((always_inline)) inline bool
LineCheck<Draw>::try_line(Next kind, Candidate &c, size_t have, unsigned wt,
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

// The steps of source i that every count still allowed has are certain,
// and a move before them is not allowed: they are made and compared in
// one go, as the writer does, and fail as they would line by line. A
// listed count below 2 is not among those counts, and leaves at the first
// line.
template <class Draw>
bool
LineCheck<Draw>::certain() const
{
	return order.can_step() && order.next_step() <= order.lo &&
	       (!tracking || listed >= order.lo);
}

template <class Draw>
void
LineCheck<Draw>::certain_steps()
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
LineCheck<Draw>::run()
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
LineCheck<Draw>::run_part(const Part &p, long long x)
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

template <class Draw>
int
by_line(Input &in, unsigned seed, long long listed, Draw draw)
{
	return LineCheck<Draw>(in, seed, listed, draw, of_graph(seed)).run();
}

template <class Draw>
int
by_line_from(Input &in, unsigned seed, long long listed, Draw draw, int count,
             long long x)
{
	LineCheck<Draw> c(in, seed, listed, draw, of_graph(seed));
	c.resume(count, x);
	return c.run();
}

template <class Draw>
void
part_by_line(Input &in, unsigned seed, const Part &p, long long x, Draw draw)
{
	LineCheck<Draw>(in, seed, -1, draw, of_part(seed, p.n, p.k, p.p))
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
