// Where the model of rand() fits, the lines are cut into chunks, and a
// thread a CPU makes each chunk it takes into a slot of its own, from the
// model's stream jumped to the chunk's first line; whichever thread makes
// the next chunk to go out hands it on, and those after it that are
// ready, in order. Held to one thread, or where the model does not fit,
// it is the generator's own loop, on the C library's rand() from the
// graph's first line, and on the model's stream jumped to a later part's.
#include "make/write.h"

#include "base/workers.h"
#include "chain/counts.h"
#include "chain/lines.h"
#include "draws/draws.h"
#include "make/plan.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>

namespace doubling_chain::make
{
namespace
{

// Where chunk c is made: a slot of its own until it is handed on, among
// three a thread, which bounds the memory at 3 MiB a thread whatever the
// count, and lets the threads run that many chunks ahead of a sink held
// up.
constexpr int slots_a_thread = 3;

struct Slot {
	std::unique_ptr<char[]> bytes{new char[chunk_room]};
	size_t len = 0;
	long long chunk = -1; // made and not yet handed on; -1: none
	// Free again, for the thread that waits to make the next chunk in
	// it: one a slot, so that each hand-on wakes that one thread alone.
	std::condition_variable freed;
};

struct Run {
	Run(unsigned seed, int n, const Plan &plan, const Sink &sink,
	    base::Progress &progress)
	    : seed(seed), n(n), plan(plan), sink(sink), progress(progress)
	{
	}

	unsigned seed;
	int n;
	Plan plan;
	const Sink &sink;
	base::Progress &progress;
	std::unique_ptr<Slot[]> slots;
	size_t count = 0; // of slots
	std::atomic<long long> next{0};
	std::mutex lock;
	long long handed = 0; // the chunks handed on so far
	bool handing = false; // a thread is handing one on
	bool stop = false;    // the sink said stop
};

// No more chunks: every thread that waits for a slot is woken, and ends;
// the caller holds the lock.
void
halt(Run &r)
{
	r.stop = true;
	for (size_t s = 0; s < r.count; s++)
		r.slots[s].freed.notify_all();
}

// Hands on the chunks that are made, from the next one on, in order,
// unless another thread is at it; the caller holds the lock. Whichever
// thread makes the next chunk hands it on: a thread that only handed on
// would wait for a CPU among those that make them.
void
hand_ready(Run &r, std::unique_lock<std::mutex> &hold)
{
	while (!r.handing && !r.stop) {
		Slot &slot = r.slots[size_t(r.handed) % r.count];
		if (slot.chunk != r.handed)
			return;
		r.handing = true;
		hold.unlock();
		bool ok = r.sink(slot.bytes.get(), slot.len);
		hold.lock();
		r.handing = false;
		slot.chunk = -1;
		r.handed++;
		if (!ok)
			halt(r);
		slot.freed.notify_one();
	}
}

// Stops the threads, from another thread than theirs.
void
stop(Run &r)
{
	std::lock_guard<std::mutex> hold(r.lock);
	halt(r);
}

// The chunks handed on so far, in lines, of all.
void
show(Run &r)
{
	long long made;
	{
		std::lock_guard<std::mutex> hold(r.lock);
		made = std::min(r.handed * r.plan.chunk_lines, r.plan.lines);
	}
	r.progress.tell(made, r.plan.lines);
}

// Alone, this thread tells how far the chunks have come itself.
void
work(Run &r, bool alone)
{
	const Plan &plan = r.plan;
	long long c;
	while ((c = r.next++) < plan.chunks) {
		Slot &slot = r.slots[size_t(c) % r.count];
		{
			// The chunk that had the slot before must be out.
			std::unique_lock<std::mutex> hold(r.lock);
			slot.freed.wait(hold, [&] {
				return r.stop ||
				       r.handed > c - (long long)r.count;
			});
			if (r.stop)
				return;
		}
		long long at = plan.first_line + c * plan.chunk_lines;
		long long count = std::min(plan.chunk_lines,
		                           plan.first_line + plan.lines - at);
		long long i;
		int k;
		chain::line_at(r.n, at, &i, &k);
		chain::Lines lines(i, k);
		draws::Model draw = draws::model_at(r.seed, uint64_t(at));
		char *end = chain::make_lines(r.n, &i, &k, count, lines, draw,
		                              slot.bytes.get());
		std::unique_lock<std::mutex> hold(r.lock);
		slot.len = size_t(end - slot.bytes.get());
		slot.chunk = c;
		hand_ready(r, hold);
		hold.unlock();
		if (alone)
			show(r);
	}
}

// Slots for up to threads threads, halved where there is not the memory
// for them: how many threads they serve, 1 where not even two.
int
reserve(Run &r, int threads)
{
	for (int t = threads; t > 1; t /= 2) {
		try {
			r.slots.reset(new Slot[size_t(slots_a_thread * t)]);
			r.count = size_t(slots_a_thread * t);
			return t;
		} catch (const std::bad_alloc &) {
		}
	}
	return 1;
}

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

} // namespace

bool
write(unsigned seed, const chain::Part &part, const Sink &sink,
      const base::Settings &settings)
{
	const Plan p = plan(part, base::threads_for(settings.threads));
	if (p.lines <= 0)
		return true;
	base::Progress progress(settings.progress);
	Run r(seed, part.n, p, sink, progress);
	int threads = p.threads > 1 ? reserve(r, p.threads) : 1;
	if (threads > 1) {
		base::run(
		    threads, [&](bool alone) { work(r, alone); }, progress,
		    [&] { show(r); }, [&] { stop(r); });
		return !r.stop;
	}
	if (p.model && part.first > 1)
		return hand_lines(part, p,
		                  draws::model_at(seed, uint64_t(p.first_line)),
		                  sink, progress);
	return hand_lines(part, p,
	                  draws::library_at(seed, uint64_t(p.first_line)), sink,
	                  progress);
}

} // namespace doubling_chain::make
