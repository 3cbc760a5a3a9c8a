// Where the model of rand() fits, the lines are cut into chunks that a
// thread a CPU makes, each from the model's stream jumped to the chunk's
// first line, and hands on in order. Held to one thread, or where the
// model does not fit, it is the generator's own loop, on the C library's
// values from the graph's first line, and on the model's stream jumped
// to a later part's.
#include "make/write.h"

#include "base/workers.h"
#include "chain/counts.h"
#include "chain/lines.h"
#include "draws/draws.h"
#include "make/chunks.h"
#include "make/plan.h"

#include <memory>

namespace doubling_chain::make
{
namespace
{

// The lines one after another, in one thread, from a draw at their first;
// a block of them goes out with the source that the lines stand at, whose
// lines before tell how far they have come.
template <class Draw>
bool
hand_lines(const chain::Part &part, const Plan &plan, Draw draw,
           const Sink &sink, base::Progress &progress)
{
	std::unique_ptr<char[]> room(new char[chain::emit_room]);
	chain::Lines lines(part.first, 0);
	return chain::emit(
	    part.n, part.first, 0, part.last, lines, draw,
	    [&](const char *b, size_t len) {
		    bool ok = sink(b, len);
		    if (progress.wanted())
			    progress.tell(chain::lines_before(
			                      part.n, lines.source_now()) -
			                      plan.first_line,
			                  plan.lines);
		    return ok;
	    },
	    room.get());
}

// The chunks of the plan as text, each from the model's stream jumped to
// its first line.
Chunks
text_chunks(unsigned seed, int n, const Plan &p, const Sink &sink)
{
	Chunks c{p.first_line, p.lines, p.chunk_lines, p.chunks, {}, {}};
	c.fill = [seed, n](long long at, long long count, char *room) {
		long long i;
		int k;
		chain::line_at(n, at, &i, &k);
		chain::Lines lines(i, k);
		draws::Model draw = draws::model_at(seed, uint64_t(at));
		return size_t(
		    chain::make_lines(n, &i, &k, count, lines, draw, room) -
		    room);
	};
	c.hand = [&sink](const char *room, size_t len) {
		return sink(room, len);
	};
	return c;
}

} // namespace

bool
write(unsigned seed, const chain::Part &part, const Sink &sink,
      const base::Settings &settings)
{
	const Plan p = plan(part, base::threads_for(settings.threads));
	if (p.lines <= 0)
		return true;
	if (p.threads > 1)
		return hand_in_order(text_chunks(seed, part.n, p, sink),
		                     p.threads, settings.progress);
	base::Progress progress(settings.progress);
	if (p.model && part.first > 1)
		return hand_lines(part, p,
		                  draws::model_at(seed, uint64_t(p.first_line)),
		                  sink, progress);
	return hand_lines(part, p,
	                  draws::library_at(seed, uint64_t(p.first_line)), sink,
	                  progress);
}

} // namespace doubling_chain::make
