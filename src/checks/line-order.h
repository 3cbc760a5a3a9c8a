// The state of the check of an input line by line against the graph of a
// second: where the order of the lines stands, the lines the order allows
// next, and the listed count's own verdict once the lines leave it. The
// compare runs in line-check.cpp; what the check says where the input
// leaves the graph, in line-mismatch.cpp.
#pragma once

#include "base/failure.h"
#include "chain/line-bytes.h"
#include "chain/lines.h"
#include "chain/order.h"
#include "checks/input.h"
#include "checks/line-check.h"
#include "checks/run-compare.h"
#include "checks/verdicts.h"

#include <memory>
#include <string_view>
#include <utility>

namespace doubling_chain::checks
{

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

template <class Draw> class LineCheck
{
      public:
	LineCheck(Input &in, unsigned seed, long long listed, Draw draw,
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
	chain::Order order;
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
	int at_end(chain::Next want);
	bool try_line(chain::Next kind, Candidate &c, size_t have, unsigned wt,
	              chain::Next want);
	void leave(chain::Next want, std::string_view held, unsigned wt);
	[[noreturn]] void mismatch(chain::Next want, size_t have);
	bool certain() const;
	void certain_steps();
};

} // namespace doubling_chain::checks
