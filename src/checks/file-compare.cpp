#include "checks/file-compare.h"

#include "base/failure.h"
#include "base/workers.h"
#include "chain/counts.h"
#include "chain/lines.h"
#include "chain/order.h"
#include "draws/draws.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace doubling_chain::checks
{
namespace
{

// The lines made and read at a time: 115 kB each way, which stays in a
// core's own cache.
constexpr long long batch_lines = 1 << 12;
constexpr size_t batch_room = chain::room_for(batch_lines);

struct Range {
	long long from, to; // its bytes
	// What its thread found: whether its first line is one of the
	// graph's, where that line starts and its place; where the first
	// line from `to` on starts and the place it should have; and the
	// first of its lines that differs, if one does.
	bool valid = false;
	long long start = 0, start_line = 0, end = 0, end_line = 0;
	bool differs = false;
	long long at = 0, at_line = 0;
};

struct Job {
	const Input &in;
	unsigned seed;
	int n;
	long long first, last, size;
	std::vector<Range> ranges;
	std::atomic<size_t> next{0};
	// No range after this one can change the answer.
	std::atomic<size_t> settled{SIZE_MAX};
	std::atomic<int> error{0};
	// The bytes compared so far, for the status line.
	std::atomic<long long> compared{0};
	// The caller's progress report failed: no range matters now.
	std::atomic<bool> stopped{false};
};

// The line that starts at at, as the place of one of the graph's lines
// from first to last - 1; -1 if it is none of them.
long long
place_of(const Job &j, long long at)
{
	char text[chain::longest_line + 1];
	ssize_t len = j.in.read_at(text, sizeof text, at);
	if (len <= 0)
		return -1;
	return chain::place_of(j.n, j.first, j.last, text, size_t(len));
}

// The first line that starts at or past to, in the lines at text[0..len)
// that start at the input's offset at: its offset from text.
size_t
line_from(const char *text, size_t len, long long at, long long to)
{
	size_t p = size_t(to - at);
	if (p == 0 || text[p - 1] == '\n')
		return p;
	const char *nl = (const char *)std::memchr(text + p, '\n', len - p);
	return size_t(nl + 1 - text);
}

// Where the first whole line of a range after the file's first starts,
// after the first line feed from the byte before it on, and its place;
// false where the range holds no line of the graph there.
bool
range_start(Job &j, const Range &r, long long *at, long long *line)
{
	char near[2 * chain::longest_line];
	ssize_t len = j.in.read_at(near, sizeof near, r.from - 1);
	if (len < 0)
		j.error = errno;
	const char *nl =
	    len > 0 ? (const char *)std::memchr(near, '\n', size_t(len))
	            : nullptr;
	if (!nl)
		return false;
	*at = r.from + (nl - near);
	return *at < r.to && (*line = place_of(j, *at)) >= 0;
}

// Compares the batch of lines want[0..len), the graph's from line on,
// with the file's bytes from at, read into got. True where they are the
// same and the range goes on past them; else the range has its answer:
// where it ends, or the line where it parts from the graph.
bool
same_batch(Job &j, Range &r, const char *want, char *got, size_t len,
           long long at, long long line)
{
	ssize_t have = j.in.read_at(got, len, at);
	if (have < 0) {
		j.error = errno;
		return false;
	}
	// memcmp is many times faster than a search for where the difference
	// is, which only a failure needs.
	size_t same =
	    size_t(have) == len && std::memcmp(got, want, len) == 0
	        ? len
	        : size_t(std::mismatch(got, got + have, want).first - got);
	if (same < len) {
		// The line where they part, if it starts in the range.
		const char *nl = (const char *)memrchr(want, '\n', same);
		size_t s = nl ? size_t(nl + 1 - want) : 0;
		if (at + (long long)s < r.to) {
			r.differs = true;
			r.at = at + (long long)s;
			r.at_line = line + std::count(want, want + s, '\n');
			return false;
		}
		len = s; // the lines before it are the graph's
	}
	if (at + (long long)len < r.to)
		return true;
	size_t e = line_from(want, len, at, r.to);
	r.end = at + (long long)e;
	r.end_line = line + std::count(want, want + e, '\n');
	return false;
}

// Compares the range's lines with those the model makes into want, a
// batch at a time, reading them into got; alone, it tells how far it has
// come.
void
check_range(Job &j, Range &r, char *want, char *got, bool alone)
{
	long long at = 0, line = j.first;
	if (r.from > 0 && !range_start(j, r, &at, &line))
		return;
	r.valid = true;
	r.start = at;
	r.start_line = line;
	long long i = 1;
	int k = 0;
	if (line < j.last)
		chain::line_at(j.n, line, &i, &k);
	chain::Lines lines(i, k);
	draws::Model draw = draws::model_at(j.seed, uint64_t(line));
	while (line < j.last && !j.stopped.load(std::memory_order_relaxed)) {
		long long count = std::min(batch_lines, j.last - line);
		char *end =
		    chain::make_lines(j.n, &i, &k, count, lines, draw, want);
		size_t len = size_t(end - want);
		if (!same_batch(j, r, want, got, len, at, line))
			return;
		at += (long long)len;
		line += count;
		j.compared += (long long)len;
		if (alone)
			j.in.tell(j.compared);
	}
	// The graph's lines end here: the range's bytes must too.
	r.end = at;
	r.end_line = line;
	r.differs = at < r.to;
	r.at = at;
	r.at_line = line;
}

void
work(Job &j, bool alone)
{
	std::unique_ptr<char[]> want(new char[batch_room]),
	    got(new char[batch_room]);
	size_t k;
	while (!j.stopped && (k = j.next++) < j.ranges.size() &&
	       k <= j.settled.load()) {
		Range &r = j.ranges[k];
		check_range(j, r, want.get(), got.get(), alone);
		if (!r.valid || r.differs) {
			// Only the ranges before it still matter, and this
			// one, whose first line is the earlier's to judge.
			size_t s = j.settled.load();
			while (k < s && !j.settled.compare_exchange_weak(s, k))
				;
		}
	}
}

} // namespace

Difference
compare_ranges(const Input &in, unsigned seed, int n, long long first,
               long long last, int threads, const base::Progress &progress)
{
	Job j{in, seed, n, first, last, in.size(), {}};
	// Eight ranges a thread, so that a thread held up leaves the others
	// work.
	long long step = std::max(j.size / (8LL * threads), least_range);
	for (long long from = 0; from < j.size; from += step)
		j.ranges.push_back({from, std::min(j.size, from + step)});
	// One thread compares it all, or several while this one shows how
	// far they have come.
	base::run(
	    threads > 1 ? int(std::min(size_t(threads), j.ranges.size())) : 0,
	    [&](bool alone) { work(j, alone); }, progress,
	    [&] { in.tell(j.compared); }, [&] { j.stopped = true; });
	if (j.error)
		base::fail(2, base::Kind::unreadable, 0, "%s",
		           std::strerror(j.error));
	// In file order, each range must start where the one before ended,
	// with the line that should come there.
	long long at = 0, line = first;
	for (const Range &r : j.ranges) {
		if (r.from > 0 &&
		    (!r.valid || r.start != at || r.start_line != line))
			return {true, at, line};
		if (r.differs)
			return {true, r.at, r.at_line};
		at = r.end;
		line = r.end_line;
	}
	if (line != last || at != j.size)
		return {true, at, line};
	return {false, 0, 0};
}

} // namespace doubling_chain::checks
