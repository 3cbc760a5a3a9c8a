// The search for the seed of a graph's first weights. A model of the C
// library's rand() tries the seeds, a few nanoseconds each, in a thread per
// CPU; the library's own srand and rand confirm what it finds, and search
// instead, seed by seed, where the model does not draw what they draw.
#include "search/search.h"

#include "base/workers.h"
#include "chain/lines.h"
#include "draws/draws.h"
#include "draws/model.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace doubling_chain::search
{
namespace
{

// The place of no seed, past every seed's.
constexpr uint64_t no_place = UINT64_MAX;

struct Search {
	Search(const Sweep &sweep, const unsigned *weights, int count,
	       base::Progress &progress)
	    : sweep(sweep), pieces(sweep.pieces()), weights(weights),
	      count(count), progress(progress)
	{
	}

	Sweep sweep;
	uint32_t pieces;
	const unsigned *weights;
	int count;
	base::Progress &progress;
	std::atomic<uint32_t> next{0}, done{0};
	// The caller's progress report failed: the search ends.
	std::atomic<bool> stopped{false};
	// The places of the best seeds yet: of those that draw all the
	// weights, and of those that draw the first few.
	std::atomic<uint64_t> best{no_place}, best_few{no_place};
	// The C library's generator, which confirms what the model finds:
	// one seeding and its draws must not interleave with another
	// thread's. No test can force two confirmations to meet; the lock
	// holds because every use of it in a search is made under it.
	std::mutex library;
	draws::Source source;

	// Keeps the seed in to if it comes before the seed there. Threads
	// finish their pieces in any order, so a later seed may be kept
	// first; the compare-and-swap retries until the best is no later than
	// this one, so the earliest seed found stays, whichever thread finds
	// it when.
	void keep_earliest(std::atomic<uint64_t> &to, uint32_t seed)
	{
		uint64_t at = sweep.place(seed), b = to.load();
		while (at < b && !to.compare_exchange_weak(b, at))
			;
	}

	// The pieces searched, of them all.
	void show()
	{
		progress.tell(done.load(), pieces);
	}
};

// How many of the weights the C library's own generator draws after seed,
// up to count; the caller holds the library's lock.
int
library_draws(Search &s, uint32_t seed)
{
	s.source.seed(seed);
	int k = 0;
	while (k < s.count && chain::weight(s.source.next()) == s.weights[k])
		k++;
	return k;
}

// The few weights whose seed is the answer when no seed draws them all:
// with a line among the first altered, the check then says which.
int
few(const Search &s)
{
	return std::min(s.count, chain::fewest_weights);
}

// Takes the seed in best_few, and in best too if it draws all the weights;
// drawn is how many of them it draws.
void
take_drawn(Search &s, uint32_t seed, int drawn)
{
	if (drawn >= few(s))
		s.keep_earliest(s.best_few, seed);
	if (drawn == s.count)
		s.keep_earliest(s.best, seed);
}

// Seed by seed with the C library, in one thread: the first seed found
// that draws them all is the first in the order.
void
search_library(Search &s, bool alone)
{
	std::lock_guard<std::mutex> lock(s.library);
	const int least = few(s);
	uint32_t p;
	// A thread that had to wait for the lock finds the answer taken.
	while (!s.stopped && s.best.load() == no_place &&
	       (p = s.next++) < s.pieces) {
		Piece seeds = s.sweep.seeds(p);
		for (uint32_t k = 0; k < seeds.count; k++) {
			uint32_t seed = seeds.top - k;
			int drawn = library_draws(s, seed);
			if (drawn < least)
				continue;
			take_drawn(s, seed, drawn);
			if (drawn == s.count)
				return;
		}
		s.done++;
		if (alone)
			s.show();
	}
}

// The model proposes; only the C library's own srand and rand decide. The
// caller has already matched the first weight.
void
propose(Search &s, uint32_t seed)
{
	int k = 1;
	while (k < s.count &&
	       chain::weight(draws::output(seed, k)) == s.weights[k])
		k++;
	if (k < few(s))
		return;
	std::lock_guard<std::mutex> lock(s.library);
	take_drawn(s, seed, library_draws(s, seed));
}

// Kept out of line: inlined into the pool's std::function, its scan
// compiles to an instruction more a seed. Where its loops fall among the
// cache lines moved the whole search by 4 % between builds of the same
// code: it starts on a line of its own, whatever the code before it.
__attribute__((noinline, aligned(64))) void
search_model(Search &s, bool alone)
{
	// Not a vector: zeroing it would cost more than a short search.
	std::unique_ptr<uint32_t[]> out(new uint32_t[Sweep::piece]);
	const uint32_t want = s.weights[0] - 1; // rand() % 999
	uint32_t p;
	while (!s.stopped && (p = s.next++) < s.pieces) {
		auto [top, count] = s.sweep.seeds(p);
		// Pieces are claimed in order: once one comes after the best
		// seed, all the rest do.
		if (s.sweep.place(top) > s.best.load())
			break;
		draws::first_outputs(top, count, out.get());
		// Nearly every seed fails on its first weight; a quick pass
		// over a block tells whether any passes.
		for (uint32_t b = 0; b < count; b += 64) {
			uint32_t end = std::min(count, b + 64);
			bool any = false;
			for (uint32_t k = b; k < end; k++)
				any |= out[k] % 999 == want;
			for (uint32_t k = b; any && k < end; k++)
				if (out[k] % 999 == want)
					propose(s, top - k);
		}
		s.done++;
		if (alone)
			s.show();
	}
}

} // namespace

// The model searches in a thread per CPU; where it does not draw what this
// C library draws, the library searches, in one thread.
std::optional<uint32_t>
seed_of(const Sweep &sweep, const unsigned *weights, int count,
        const base::Settings &settings)
{
	// The fit first: where rand() itself is the C library's generator,
	// the search's own holds it from here.
	bool model = draws::search_model_fits();
	base::Progress progress(settings.progress);
	Search s(sweep, weights, count, progress);
	base::run(
	    model ? base::threads_for(settings.threads) : 1,
	    [&](bool alone) {
		    model ? search_model(s, alone) : search_library(s, alone);
	    },
	    progress, [&] { s.show(); }, [&] { s.stopped = true; });
	uint64_t place = s.best.load();
	if (place == no_place)
		place = s.best_few.load();
	if (place == no_place)
		return std::nullopt;
	return uint32_t(sweep.start - place);
}

} // namespace doubling_chain::search
