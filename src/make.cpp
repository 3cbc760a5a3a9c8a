// --make: where the model of rand() fits, the lines are cut into chunks,
// and a thread a CPU makes each chunk it takes into a buffer of its own,
// from the model's stream jumped to the chunk's first line, while this
// thread writes the chunks in order. Held to one thread, or where the model
// does not fit, it is the generator's own loop on the C library's rand().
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
#include <system_error>
#include <vector>

namespace make
{
namespace
{

// A chunk's lines, and the room they take at the most: 1.8 MB.
constexpr long long chunk_lines = 1 << 16;
constexpr size_t chunk_room = chain::room_for(chunk_lines);

// Where chunk c is made: a slot of its own until it is written, among
// two a thread, which bounds the memory whatever the count.
struct Slot {
	std::unique_ptr<char[]> bytes{new char[chunk_room]};
	size_t len = 0;
	long long chunk = -1; // made and not yet written; -1: none
};

struct Run {
	unsigned seed;
	int n;
	long long first_line, lines, chunks;
	std::vector<Slot> slots;
	std::atomic<long long> next{0};
	std::mutex lock;
	// A chunk made, for the writer; a slot free, for the makers.
	std::condition_variable made, freed;
	long long written = 0; // the chunks written so far
	bool stop = false;     // a write failed
};

void
work(Run &r)
{
	long long c;
	while ((c = r.next++) < r.chunks) {
		Slot &slot = r.slots[size_t(c) % r.slots.size()];
		{
			// The chunk that had the slot before must be out.
			std::unique_lock<std::mutex> hold(r.lock);
			r.freed.wait(hold, [&] {
				return r.stop ||
				       r.written >
				           c - (long long)r.slots.size();
			});
			if (r.stop)
				return;
		}
		long long at = r.first_line + c * chunk_lines;
		long long count =
		    std::min(chunk_lines, r.first_line + r.lines - at);
		long long i;
		int k;
		chain::line_at(r.n, at, &i, &k);
		chain::Lines lines(i, k);
		draws::Model draw = draws::model_at(r.seed, uint64_t(at));
		char *end = chain::make_lines(r.n, &i, &k, count, lines,
		                              std::ref(draw), slot.bytes.get());
		std::lock_guard<std::mutex> hold(r.lock);
		slot.len = size_t(end - slot.bytes.get());
		slot.chunk = c;
		r.made.notify_one();
	}
}

// Writes the chunks in order as the threads make them; false at a failed
// write, after the threads have stopped.
bool
write_chunks(Run &r, std::vector<std::future<void>> &threads)
{
	bool ok = true;
	for (long long c = 0; c < r.chunks && ok; c++) {
		Slot &slot = r.slots[size_t(c) % r.slots.size()];
		{
			std::unique_lock<std::mutex> hold(r.lock);
			r.made.wait(hold, [&] { return slot.chunk == c; });
		}
		ok = std::fwrite(slot.bytes.get(), 1, slot.len, stdout) ==
		     slot.len;
		std::lock_guard<std::mutex> hold(r.lock);
		r.written = c + 1;
		r.stop = !ok;
		r.freed.notify_all();
	}
	int saved = errno;
	for (std::future<void> &t : threads)
		t.get();
	errno = saved;
	return ok;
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
	r.chunks = (lines - 1) / chunk_lines + 1;
	bool ok = true;
	// As many threads as there is memory for the slots of.
	for (long long t = std::min<long long>(want, r.chunks);
	     t > 1 && r.slots.empty(); t /= 2) {
		try {
			r.slots.resize(size_t(2 * t));
		} catch (const std::bad_alloc &) {
		}
		want = int(t);
	}
	if (r.slots.empty())
		want = 1;
	if (want > 1) {
		std::vector<std::future<void>> threads;
		try {
			for (int t = 0; t < want && t < r.chunks; t++)
				threads.push_back(std::async(
				    std::launch::async, work, std::ref(r)));
		} catch (const std::system_error &) {
			// No more threads: those that started make it all.
		}
		if (threads.empty())
			want = 1;
		else
			ok = write_chunks(r, threads);
	}
	if (want <= 1) {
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
