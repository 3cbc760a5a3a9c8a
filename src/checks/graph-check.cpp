// A regular file of a known count is compared at once, in ranges on every
// CPU where the model of rand() fits, and read again line by line only
// for the message of one that is not that graph; a pipe is compared line
// by line as it comes.
#include "checks/graph-check.h"

#include "base/workers.h"
#include "chain/counts.h"
#include "chain/lines.h"
#include "chain/order.h"
#include "checks/file-compare.h"
#include "checks/first-lines.h"
#include "checks/line-check.h"
#include "checks/run-compare.h"
#include "draws/draws.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace doubling_chain::checks
{
namespace
{

using chain::Edge;
using chain::Shape;

// One check's input, seed and threads, with the progress it tells.
struct Run {
	Input &in;
	unsigned seed;
	int threads;
	const base::Progress &progress;
};

// The count that the last line of a regular input names, if it is an edge
// line from n - 1 to n, as every whole graph's last line is; else -1.
int
last_count(const Input &in)
{
	if (!in.regular() || in.size() < 2)
		return -1;
	char tail[chain::longest_line + 1];
	size_t len = size_t(std::min((long long)sizeof tail, in.size()));
	if (!in.tail(tail, len) || tail[len - 1] != '\n')
		return -1;
	const char *p = tail + len - 1;
	while (p > tail && p[-1] != '\n')
		p--;
	Edge e;
	if (chain::parse(p, tail + len, e) != Shape::edge || e.dst != e.src + 1)
		return -1;
	return int(e.dst);
}

// Whether the input, from where it stands, is the lines of the sources
// first to last - 1 of the graph on n vertices with weights from draw:
// compared block by block with what the generator's writer makes, with
// nothing counted, for a regular input whose count is known, in one
// thread.
template <class Draw>
bool
holds_lines(Input &in, int n, int first, int last, Draw draw)
{
	std::unique_ptr<char[]> room(new char[chain::emit_room]);
	chain::Lines lines(first, 0);
	RunCompare runs{in, 0, {}};
	bool same = chain::emit(
	    n, first, 0, last, lines, draw,
	    [&runs](const char *want, size_t len) {
		    return runs.same_bytes(want, len);
	    },
	    room.get());
	return same && in.ready(1) == 0;
}

// The check of a regular input on every CPU, for a graph on count
// vertices: nothing if it is that graph; else its first line that is not,
// where the check line by line goes on, as it would have come there.
int
compared(const Run &r, long long listed, int count)
{
	Difference d =
	    compare_ranges(r.in, r.seed, count, 0, chain::lines_of(count),
	                   r.threads, r.progress);
	if (!d.found)
		return count;
	r.in.seek(d.offset);
	return by_line_from(r.in, r.seed, listed,
	                    draws::model_at(r.seed, uint64_t(d.line)), count,
	                    d.line);
}

int
check_whole(const Run &r, int n)
{
	Input &in = r.in;
	if (n >= 0) {
		if (n < 2 && in.ready(1) == 0)
			return n;
		first_block(in, Known::count, 1);
	}
	// The model's fit costs about a million instructions, once: more
	// than the model saves on a file too small to be cut into ranges.
	bool model =
	    (!in.regular() || in.size() > least_range) && draws::model_fits();
	// A regular input can be compared at once with the graph on the
	// count given, or that its last line names. Only if it is not that
	// graph is it read again, line by line, for the message.
	if (in.regular()) {
		int count = n >= 0 ? n : last_count(in);
		if (count >= 0 && model)
			return compared(r, n, count);
		if (count >= 0 && holds_lines(in, count, 1, count,
		                              draws::library_at(r.seed, 0)))
			return count;
		in.rewind();
	}
	if (model)
		return by_line(in, r.seed, n, draws::model_at(r.seed, 0));
	return by_line(in, r.seed, n, draws::library_at(r.seed, 0));
}

void
check_part(const Run &r, const chain::Part &p)
{
	Input &in = r.in;
	long long first = chain::lines_before(p.n, p.first),
	          last = chain::lines_before(p.n, p.last);
	if (in.ready(1) > 0)
		first_block(in, Known::part, p.first);
	if (!draws::model_fits()) {
		part_by_line(in, r.seed, p, first,
		             draws::library_at(r.seed, uint64_t(first)));
		return;
	}
	long long x = first;
	if (in.regular()) {
		Difference d = compare_ranges(in, r.seed, p.n, first, last,
		                              r.threads, r.progress);
		if (!d.found)
			return;
		in.seek(d.offset);
		x = d.line;
	}
	part_by_line(in, r.seed, p, x, draws::model_at(r.seed, uint64_t(x)));
}

// Runs check on the input with the settings' threads and progress, which
// the input tells as it reads.
template <class Check>
auto
with_progress(Input &in, unsigned seed, const base::Settings &settings,
              Check check)
{
	base::Progress progress(settings.progress);
	in.report_to(progress.wanted() ? &progress : nullptr);
	struct Unwatch {
		Input &in;
		~Unwatch()
		{
			in.report_to(nullptr);
		}
	} unwatch{in};
	return check(
	    Run{in, seed, base::threads_for(settings.threads), progress});
}

} // namespace

int
graph(Input &in, unsigned seed, int n, const base::Settings &settings)
{
	return with_progress(in, seed, settings,
	                     [n](const Run &r) { return check_whole(r, n); });
}

void
part(Input &in, unsigned seed, const chain::Part &p,
     const base::Settings &settings)
{
	with_progress(in, seed, settings,
	              [&p](const Run &r) { check_part(r, p); });
}

} // namespace doubling_chain::checks
