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

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <vector>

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
	long long first_line, lines, chunk_lines, chunks;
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

void
work(Run &r)
{
	long long c;
	while ((c = r.next++) < r.chunks) {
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
		long long at = r.first_line + c * r.chunk_lines;
		long long count =
		    std::min(r.chunk_lines, r.first_line + r.lines - at);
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
	}
}

// The chunks made and written by threads, this one among them; false at
// a failed write, errno saying why, once they have all stopped.
bool
write_chunks(Run &r, int threads)
{
	std::vector<std::future<void>> others;
	try {
		for (int t = 1; t < threads && t < r.chunks; t++)
			others.push_back(
			    std::async(std::launch::async, work, std::ref(r)));
	} catch (const std::system_error &) {
		// No more threads: those that started make it all.
	}
	work(r);
	for (std::future<void> &t : others)
		t.get();
	errno = r.error;
	return !r.stop;
}

// The lines one after another, in one thread, from a draw at their first.
template <class Draw>
bool
write_lines(int n, int first, int last, Draw draw)
{
	chain::Lines lines(first, 0);
	return chain::emit(n, first, 0, last, lines, draw,
	                   [](const char *b, size_t len) {
		                   return std::fwrite(b, 1, len, stdout) == len;
	                   });
}

} // namespace

bool
write(unsigned seed, int n, int first, int last)
{
	long long first_line = chain::lines_before(n, first);
	long long lines = chain::lines_before(n, last) - first_line;
	if (n < 2 || lines <= 0)
		return true;
	// The lines are buffered in blocks or chunks; a stdio buffer as well
	// would only split each into two writes.
	std::setvbuf(stdout, nullptr, _IONBF, 0);
	// Held to one thread, the whole graph needs no model.
	int want = jobs::count();
	bool model = (want > 1 || first > 1) && draws::model_fits();
	if (!model)
		want = 1;
	Run r;
	r.seed = seed;
	r.n = n;
	r.first_line = first_line;
	r.lines = lines;
	// "v<n-1> v<n> 999\n": the digits of n twice and eight bytes more.
	int digits = int(std::to_string(n).size());
	r.chunk_lines =
	    (long long)(chunk_room - chain::over_copy) / (2 * digits + 8);
	r.chunks = (lines - 1) / r.chunk_lines + 1;
	bool ok = true;
	// As many threads as there is memory for the slots of.
	for (long long t = std::min<long long>(want, r.chunks);
	     t > 1 && !r.slots; t /= 2) {
		try {
			r.slots.reset(new Slot[size_t(slots_a_thread * t)]);
			r.count = size_t(slots_a_thread * t);
		} catch (const std::bad_alloc &) {
		}
		want = int(t);
	}
	if (!r.slots)
		want = 1;
	if (want > 1)
		ok = write_chunks(r, want);
	else {
		if (model && first > 1)
			ok = write_lines(
			    n, first, last,
			    draws::model_at(seed, uint64_t(first_line)));
		else
			ok = write_lines(
			    n, first, last,
			    draws::library_at(seed, uint64_t(first_line)));
	}
	return ok && std::fclose(stdout) == 0;
}

} // namespace make
