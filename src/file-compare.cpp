#include "file-compare.h"

#include "chain-order.h"
#include "chain.h"
#include "draws.h"
#include "input.h"
#include "messages.h"
#include "status-line.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace file_compare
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
	unsigned seed;
	int n;
	long long first, last, size;
	std::vector<Range> ranges;
	std::atomic<size_t> next{0};
	// No range after this one can change the answer.
	std::atomic<size_t> settled{SIZE_MAX};
	std::atomic<int> error{0};
	// The bytes compared so far, for the status line, which the only
	// thread shows itself.
	std::atomic<long long> compared{0};
	bool alone = true;
};

// Reads len bytes at the input's offset at, or as many as there are.
ssize_t
read_at(char *buf, size_t len, long long at)
{
	size_t got = 0;
	while (got < len) {
		ssize_t r = pread(input::fd(), buf + got, len - got,
		                  input::start() + at + off_t(got));
		if (r < 0 && errno == EINTR)
			continue;
		if (r < 0)
			return -1;
		if (r == 0)
			break;
		got += size_t(r);
	}
	return ssize_t(got);
}

// The line that starts at at, as the place of one of the graph's lines
// from first to last - 1; -1 if it is none of them.
long long
place_of(const Job &j, long long at)
{
	char text[chain::longest_line + 1];
	ssize_t len = read_at(text, sizeof text, at);
	if (len <= 0)
		return -1;
	const char *p = text;
	long long num[3];
	if (chain_order::parse(p, text + len, num) != chain_order::Shape::edge)
		return -1;
	long long d = num[1] - num[0];
	if (d <= 0 || (d & (d - 1)) != 0 || num[1] > j.n)
		return -1;
	long long line =
	    chain::lines_before(j.n, num[0]) + __builtin_ctzll(uint64_t(d));
	return line >= j.first && line < j.last ? line : -1;
}

// The first line that starts at or past to, in the lines at made[0..len)
// that start at the input's offset at: its offset from made.
size_t
line_from(const char *made, size_t len, long long at, long long to)
{
	size_t p = size_t(to - at);
	if (p == 0 || made[p - 1] == '\n')
		return p;
	const char *nl = (const char *)std::memchr(made + p, '\n', len - p);
	return size_t(nl + 1 - made);
}

void
check_range(Job &j, Range &r, char *made, char *got)
{
	long long at = 0, line = j.first;
	if (r.from > 0) {
		// The first line that starts within the range, after the
		// first line feed from the byte before it on.
		char near[2 * chain::longest_line];
		ssize_t len = read_at(near, sizeof near, r.from - 1);
		const char *nl =
		    len > 0 ? (const char *)std::memchr(near, '\n', size_t(len))
		            : nullptr;
		if (len < 0)
			j.error = errno;
		if (!nl)
			return;
		at = r.from + (nl - near);
		if (at >= r.to || (line = place_of(j, at)) < 0)
			return;
	}
	r.valid = true;
	r.start = at;
	r.start_line = line;
	long long i = 1;
	int k = 0;
	if (line < j.last)
		chain::line_at(j.n, line, &i, &k);
	chain::Lines lines(i, k);
	draws::Model draw = draws::model_at(j.seed, uint64_t(line));
	for (;;) {
		if (line == j.last) {
			// The graph's lines end here: the range's bytes must
			// too.
			r.end = at;
			r.end_line = line;
			r.differs = at < r.to;
			r.at = at;
			r.at_line = line;
			return;
		}
		long long count = std::min(batch_lines, j.last - line);
		char *end =
		    chain::make_lines(j.n, &i, &k, count, lines, draw, made);
		size_t len = size_t(end - made);
		ssize_t have = read_at(got, len, at);
		if (have < 0) {
			j.error = errno;
			return;
		}
		// memcmp is many times faster than a search for where the
		// difference is, which only a failure needs.
		size_t same =
		    size_t(have) == len && std::memcmp(got, made, len) == 0
		        ? len
		        : size_t(std::mismatch(got, got + have, made).first -
		                 got);
		if (same < len) {
			// The line where they part, if it starts in the range.
			const char *nl =
			    (const char *)memrchr(made, '\n', same);
			size_t s = nl ? size_t(nl + 1 - made) : 0;
			if (at + (long long)s < r.to) {
				r.differs = true;
				r.at = at + (long long)s;
				r.at_line =
				    line + std::count(made, made + s, '\n');
				return;
			}
			len = s; // the lines before it are the graph's
		}
		if (at + (long long)len >= r.to) {
			size_t e = line_from(made, len, at, r.to);
			r.end = at + (long long)e;
			r.end_line = line + std::count(made, made + e, '\n');
			return;
		}
		at += (long long)len;
		line += count;
		j.compared += (long long)len;
		if (j.alone)
			input::progress(j.compared);
	}
}

void
work(Job &j)
{
	std::unique_ptr<char[]> made(new char[batch_room]),
	    got(new char[batch_room]);
	size_t k;
	while ((k = j.next++) < j.ranges.size() && k <= j.settled.load()) {
		Range &r = j.ranges[k];
		check_range(j, r, made.get(), got.get());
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
compare(unsigned seed, int n, long long first, long long last, int threads)
{
	Job j;
	j.seed = seed;
	j.n = n;
	j.first = first;
	j.last = last;
	j.size = input::size();
	// Eight ranges a thread, so that a thread held up leaves the others
	// work.
	long long step = std::max(j.size / (8LL * threads), least_range);
	for (long long from = 0; from < j.size; from += step)
		j.ranges.push_back({from, std::min(j.size, from + step)});
	// Where there are others, this thread shows how far they have come.
	// The workers read alone, so it is set before any starts.
	std::vector<std::future<void>> workers;
	j.alone = false;
	try {
		for (int t = 0;
		     t < threads && size_t(t) < j.ranges.size() && threads > 1;
		     t++)
			workers.push_back(
			    std::async(std::launch::async, work, std::ref(j)));
	} catch (const std::system_error &) {
		// No more threads: those that started compare it all.
	}
	if (workers.empty()) {
		j.alone = true;
		work(j);
	}
	for (std::future<void> &w : workers) {
		while (status_line::on() && w.wait_until(status_line::due()) ==
		                                std::future_status::timeout)
			input::progress(j.compared);
		w.get();
	}
	if (j.error)
		fail(2, "%s", std::strerror(j.error));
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

} // namespace file_compare
