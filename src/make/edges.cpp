// The edges as numbers, made as the text is: where the model of rand()
// fits, in chunks that threads make at once, each from the model's stream
// jumped to its first line; elsewhere one after another, from the C
// library's values at the part's first line.
#include "make/edges.h"

#include "base/workers.h"
#include "chain/counts.h"
#include "chain/edges.h"
#include "draws/draws.h"
#include "make/chunks.h"
#include "make/plan.h"

#include <algorithm>
#include <atomic>

namespace doubling_chain::make
{
namespace
{

// The lines a thread fills at a time, 650 kB of numbers.
constexpr long long fill_lines = 1 << 16;

// The edges to a sink: a chunk as many as fit a slot, its three arrays
// one after the other.
constexpr long long slot_lines = chunk_room / 10;

// The arrays to fill and where they start among the graph's lines.
struct Arrays {
	int32_t *source, *target;
	uint16_t *weight;
	long long first_line;
};

// Lines at to at + count - 1 of the graph on n vertices, each weight from
// draw, into their places in the arrays.
template <class Draw>
void
fill_from(int n, long long at, long long count, Draw &draw, const Arrays &a)
{
	long long i;
	int k;
	chain::line_at(n, at, &i, &k);
	long long x = at - a.first_line;
	chain::make_edges(n, &i, &k, count, draw, a.source + x, a.target + x,
	                  a.weight + x);
}

// The chunks of fill_lines that threads take in turn, each from the
// model's stream jumped to its first line.
void
fill_in_threads(unsigned seed, int n, const Plan &p, const Arrays &a,
                int threads, base::Progress &progress)
{
	const long long chunks = (p.lines + fill_lines - 1) / fill_lines;
	std::atomic<long long> next{0}, done{0};
	std::atomic<bool> stopped{false};
	auto show = [&] {
		progress.tell(std::min(done.load() * fill_lines, p.lines),
		              p.lines);
	};
	base::run(
	    int(std::min<long long>(threads, chunks)),
	    [&](bool alone) {
		    long long c;
		    while (!stopped && (c = next++) < chunks) {
			    long long at = p.first_line + c * fill_lines;
			    long long count = std::min(
			        fill_lines, p.first_line + p.lines - at);
			    draws::Model draw =
			        draws::model_at(seed, uint64_t(at));
			    fill_from(n, at, count, draw, a);
			    done++;
			    if (alone)
				    show();
		    }
	    },
	    progress, show, [&] { stopped = true; });
}

// One line after another in this thread, a block at a time between
// reports.
template <class Draw>
void
fill_in_turn(int n, const Plan &p, Draw draw, const Arrays &a,
             base::Progress &progress)
{
	for (long long made = 0; made < p.lines; made += fill_lines) {
		fill_from(n, p.first_line + made,
		          std::min(fill_lines, p.lines - made), draw, a);
		progress.tell(std::min(made + fill_lines, p.lines), p.lines);
	}
}

} // namespace

void
fill_edges(unsigned seed, const chain::Part &part, int32_t *source,
           int32_t *target, uint16_t *weight, const base::Settings &settings)
{
	int threads = base::threads_for(settings.threads);
	const Plan p = plan(part, threads);
	if (p.lines <= 0)
		return;
	base::Progress progress(settings.progress);
	const Arrays a{source, target, weight, p.first_line};
	if (p.model && threads > 1)
		fill_in_threads(seed, part.n, p, a, threads, progress);
	else if (p.model)
		fill_in_turn(part.n, p,
		             draws::model_at(seed, uint64_t(p.first_line)), a,
		             progress);
	else
		fill_in_turn(part.n, p,
		             draws::library_at(seed, uint64_t(p.first_line)), a,
		             progress);
}

bool
hand_edges(unsigned seed, const chain::Part &part, const EdgeSink &sink,
           const base::Settings &settings)
{
	int threads = base::threads_for(settings.threads);
	const Plan p = plan(part, threads);
	if (p.lines <= 0)
		return true;
	Chunks c{p.first_line, p.lines,
	         slot_lines,   (p.lines + slot_lines - 1) / slot_lines,
	         {},           {}};
	auto arrays = [](const char *room) {
		char *r = const_cast<char *>(room);
		return Arrays{reinterpret_cast<int32_t *>(r),
		              reinterpret_cast<int32_t *>(r + 4 * slot_lines),
		              reinterpret_cast<uint16_t *>(r + 8 * slot_lines),
		              0};
	};
	// Without the model, the chunks are made in order, in one thread,
	// from one run of the C library's values.
	draws::Library library;
	if (!p.model)
		library = draws::library_at(seed, uint64_t(p.first_line));
	c.fill = [&](long long at, long long count, char *room) {
		Arrays a = arrays(room);
		a.first_line = at;
		if (p.model) {
			draws::Model draw = draws::model_at(seed, uint64_t(at));
			fill_from(part.n, at, count, draw, a);
		} else {
			fill_from(part.n, at, count, library, a);
		}
		return size_t(count);
	};
	c.hand = [&](const char *room, size_t count) {
		Arrays a = arrays(room);
		return sink(a.source, a.target, a.weight, count);
	};
	return hand_in_order(c, p.model ? p.threads : 1, settings.progress);
}

} // namespace doubling_chain::make
