// Chunks of lines, made on threads into slots and handed on in order.
// Three slots a thread bound the memory at 3 MiB a thread whatever the
// count, and let the threads run that many chunks ahead of a sink held up.
#include "make/chunks.h"

#include "base/workers.h"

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

// Where chunk c is made: a slot of its own until it is handed on.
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
	Run(const Chunks &chunks, base::Progress &progress)
	    : chunks(chunks), progress(progress)
	{
	}

	const Chunks &chunks;
	base::Progress &progress;
	std::unique_ptr<Slot[]> slots;
	size_t count = 0; // of slots
	std::atomic<long long> next{0};
	std::mutex lock;
	long long handed = 0; // the chunks handed on so far
	bool handing = false; // a thread is handing one on
	bool stop = false;    // hand() said stop, or the caller did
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
		bool ok = r.chunks.hand(slot.bytes.get(), slot.len);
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
		made =
		    std::min(r.handed * r.chunks.chunk_lines, r.chunks.lines);
	}
	r.progress.tell(made, r.chunks.lines);
}

// Alone, this thread tells how far the chunks have come itself.
void
work(Run &r, bool alone)
{
	const Chunks &ch = r.chunks;
	long long c;
	while ((c = r.next++) < ch.count) {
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
		long long at = ch.first_line + c * ch.chunk_lines;
		long long count =
		    std::min(ch.chunk_lines, ch.first_line + ch.lines - at);
		size_t made = ch.fill(at, count, slot.bytes.get());
		std::unique_lock<std::mutex> hold(r.lock);
		slot.len = made;
		slot.chunk = c;
		hand_ready(r, hold);
		hold.unlock();
		if (alone)
			show(r);
	}
}

// Slots for up to threads threads, halved where there is not the memory
// for them: how many threads they serve; one slot for this thread alone,
// and std::bad_alloc where not even that.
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
	r.slots.reset(new Slot[1]);
	r.count = 1;
	return 1;
}

} // namespace

bool
hand_in_order(const Chunks &chunks, int threads, const base::Report &report)
{
	base::Progress progress(report);
	Run r(chunks, progress);
	threads = reserve(r, threads);
	base::run(
	    threads > 1 ? threads : 0, [&](bool alone) { work(r, alone); },
	    progress, [&] { show(r); }, [&] { stop(r); });
	return !r.stop;
}

} // namespace doubling_chain::make
