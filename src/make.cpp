// --make: where the model of rand() fits, the lines are cut into chunks,
// and a thread a CPU makes each chunk it takes into a slot of its own,
// from the model's stream jumped to the chunk's first line; whichever
// thread makes the next chunk to go out writes it, and those after it that
// are ready, in order. Held to one thread, or where the model does not
// fit, it is the generator's own loop on the C library's rand().
#include "make.h"

#include "chain.h"
#include "draws.h"
#include "jobs.h"
#include "status-line.h"
#include "workers.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <unistd.h>

namespace make
{
namespace
{

// The room of a chunk: as many lines as fit, the longest of the count's.
constexpr size_t chunk_room = size_t(1) << 20;

// Where chunk c is made: a slot of its own until it is written, among
// three a thread, which bounds the memory at 3 MiB a thread whatever the
// count, and lets the threads run that many chunks ahead of one held up.
constexpr int slots_a_thread = 3;

struct Slot {
	std::unique_ptr<char[]> bytes{new char[chunk_room]};
	size_t len = 0;
	long long chunk = -1; // made and not yet written; -1: none
	// Free again, for the thread that waits to make the next chunk in
	// it: one a slot, so that each write wakes that one thread alone.
	std::condition_variable freed;
};

struct Run {
	unsigned seed;
	int n;
	Plan plan;
	std::unique_ptr<Slot[]> slots;
	size_t count = 0; // of slots
	std::atomic<long long> next{0};
	std::mutex lock;
	long long written = 0; // the chunks written so far
	bool writing = false;  // a thread is writing one
	bool stop = false;     // a write failed
	int error = 0;         // its errno
};

// Writes the chunks that are made, from the next one on, in order, unless
// another thread is at it; the caller holds the lock. Whichever thread
// makes the next chunk writes it: a thread that only wrote would wait for
// a CPU among those that make them.
void
write_ready(Run &r, std::unique_lock<std::mutex> &hold)
{
	while (!r.writing && !r.stop) {
		Slot &slot = r.slots[size_t(r.written) % r.count];
		if (slot.chunk != r.written)
			return;
		r.writing = true;
		hold.unlock();
		bool ok = std::fwrite(slot.bytes.get(), 1, slot.len, stdout) ==
		          slot.len;
		int error = errno;
		hold.lock();
		r.writing = false;
		slot.chunk = -1;
		r.written++;
		if (!ok) {
			r.stop = true;
			r.error = error;
			for (size_t s = 0; s < r.count; s++)
				r.slots[s].freed.notify_all();
		}
		slot.freed.notify_one();
	}
}

// On a terminal, how far the lines have come, of how many.
void
show(long long made, long long lines)
{
	status_line::show("made %.0f%% of %lld lines",
	                  100.0 * double(made) / double(lines), lines);
}

// The chunks written so far, in lines.
void
show(Run &r)
{
	std::lock_guard<std::mutex> hold(r.lock);
	show(std::min(r.written * r.plan.chunk_lines, r.plan.lines),
	     r.plan.lines);
}

// Alone, this thread shows how far the chunks have come itself.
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
				       r.written > c - (long long)r.count;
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
		write_ready(r, hold);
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

// The chunks made and written by threads; false at a failed write, errno
// saying why, once they have all stopped.
bool
write_chunks(Run &r, int threads)
{
	workers::run(
	    threads, [&](bool alone) { work(r, alone); }, [&] { show(r); });
	errno = r.error;
	return !r.stop;
}

// The lines one after another, in one thread, from a draw at their first;
// a block of them goes out with the source that the lines stand at, whose
// lines before tell how far they have come.
template <class Draw>
bool
write_lines(const Part &part, const Plan &plan, Draw draw)
{
	chain::Lines lines(part.first, 0);
	return chain::emit(
	    part.n, part.first, 0, part.last, lines, draw,
	    [&](const char *b, size_t len) {
		    bool ok = std::fwrite(b, 1, len, stdout) == len;
		    if (status_line::on())
			    show(chain::lines_before(part.n,
			                             lines.source_now()) -
			             plan.first_line,
			         plan.lines);
		    return ok;
	    });
}

} // namespace

Plan
plan(const Part &part, int threads)
{
	Plan p;
	p.first_line = chain::lines_before(part.n, part.first);
	p.lines = part.n < 2
	              ? 0
	              : chain::lines_before(part.n, part.last) - p.first_line;
	// Held to one thread, the whole graph needs no model.
	p.model = (threads > 1 || part.first > 1) && draws::model_fits();
	// "v<n-1> v<n> 999\n": the digits of n twice and eight bytes more.
	int digits = int(std::to_string(part.n).size());
	p.chunk_lines =
	    (long long)(chunk_room - chain::over_copy) / (2 * digits + 8);
	p.chunks = p.lines > 0 ? (p.lines - 1) / p.chunk_lines + 1 : 0;
	p.threads =
	    p.model ? int(std::max(1LL, std::min<long long>(threads, p.chunks)))
	            : 1;
	return p;
}

bool
write(unsigned seed, const Part &part)
{
	const Plan p = plan(part, jobs::count());
	if (p.lines <= 0)
		return true;
	// The lines are buffered in blocks or chunks; a stdio buffer as well
	// would only split each into two writes.
	std::setvbuf(stdout, nullptr, _IONBF, 0);
	Run r;
	r.seed = seed;
	r.n = part.n;
	r.plan = p;
	int threads = p.threads > 1 ? reserve(r, p.threads) : 1;
	// How far it has come goes to a terminal, but not to the one that the
	// lines go to.
	if (!isatty(1))
		status_line::begin();
	bool ok;
	if (threads > 1)
		ok = write_chunks(r, threads);
	else if (p.model && part.first > 1)
		ok = write_lines(part, p,
		                 draws::model_at(seed, uint64_t(p.first_line)));
	else
		ok = write_lines(
		    part, p, draws::library_at(seed, uint64_t(p.first_line)));
	ok = ok && std::fclose(stdout) == 0;
	int error = errno;
	status_line::end();
	errno = error;
	return ok;
}

} // namespace make
