// The doubling chain's lines, built fast, and the loop that makes them:
// shared by doubling-chain, and by the library, which checks a file against
// them and makes the graph of a given second again. Everything is inline so
// that both loops compile to straight-line copies.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>

namespace doubling_chain::chain
{

// "v2147483646 v2147483647 999\n", the longest line a 32-bit count gives.
constexpr size_t longest_line = 28;
// The most lines of one source: source 1 of a count above 2^30 has steps
// 2^0 to 2^30.
constexpr int max_steps = 31;
// Every piece of a line is copied in 16 bytes or fewer whatever its length,
// so a line may touch up to this many bytes past its end.
constexpr size_t over_copy = 16;

// The weight for a value of rand(): the plain remainder, nothing rejected.
inline unsigned
weight(int r)
{
	return unsigned(r) % 999 + 1;
}

// " 1\n" to " 999\n" by weight, the length in the last byte, so a weight
// costs one 8-byte copy instead of a conversion.
inline constexpr auto weights = [] {
	std::array<std::array<char, 8>, 1000> t{};
	for (int w = 1; w < 1000; w++) {
		int len = 0;
		t[w][len++] = ' ';
		if (w >= 100)
			t[w][len++] = char('0' + w / 100);
		if (w >= 10)
			t[w][len++] = char('0' + w / 10 % 10);
		t[w][len++] = char('0' + w % 10);
		t[w][len++] = '\n';
		t[w][7] = char(len);
	}
	return t;
}();

// Adds one to the decimal number in d[0..len); it grows a digit on 9..9.
inline void
bump(char *d, unsigned char &len)
{
	int j = len - 1;
	while (j >= 0 && d[j] == '9')
		d[j--] = '0';
	if (j >= 0) {
		d[j]++;
	} else {
		d[0] = '1';
		d[len++] = '0';
	}
}

// The lines in order: source(i) once per source vertex, then line(p, k, w)
// for its steps k = 0, 1, 2, ... as far as the count allows. Step k must
// be used by every source before, which the chain's order guarantees: a
// source never has more steps than the one before it. The vertices are
// named with the letter v, as the generator's lines have them, or without
// (letter false); and counted from 1, or from 0 (shift 1).
template <bool letter, int shift> struct LinesOf {
	static constexpr size_t longest = longest_line;

	// "v<i> v", or "<i> ", made once per source, not once per line.
	char head[over_copy] = {'v'};
	size_t head_len = 0;
	// dst[k] is the destination i + 2^k in decimal, bumped in place as i
	// grows, so a destination costs a digit or two, not a conversion.
	char dst[max_steps][over_copy] = {};
	unsigned char dst_len[max_steps] = {};

	// Ready for the lines from step k of source i on: the destinations
	// of the steps below k are source i's, those of the others the
	// source before's, as the bump of each step makes them.
	explicit LinesOf(long long i = 1, int k = 0)
	{
		for (int s = 0; s < max_steps; s++) {
			long long d = i - shift + (1LL << s) - (s >= k);
			char *end =
			    std::to_chars(dst[s], dst[s] + over_copy, d).ptr;
			dst_len[s] = (unsigned char)(end - dst[s]);
		}
		source(int(i));
	}

	// "v", up to 10 digits, then " v": 13 bytes, which the
	// static_assert below holds head to.
	void source(int i)
	{
		char *h =
		    std::to_chars(head + letter, head + 11, i - shift).ptr;
		*h++ = ' ';
		if (letter)
			*h++ = 'v';
		head_len = size_t(h - head);
	}

	// The source that source() made the head of.
	int source_now() const
	{
		int i = 0;
		std::from_chars(head + letter, head + head_len, i);
		return i + shift;
	}

	// The longest piece, "v2147483646 v", must fit in what is copied.
	static_assert(sizeof head >= over_copy && sizeof head >= 13);

	// Writes the line for step k with weight wt at p, which must have
	// longest_line + over_copy bytes of room; returns its end.
	char *line(char *p, int k, unsigned wt)
	{
		bump(dst[k], dst_len[k]);
		std::memcpy(p, head, over_copy);
		p += head_len;
		std::memcpy(p, dst[k], over_copy);
		p += dst_len[k];
		std::memcpy(p, weights[wt].data(), 8);
		return p + weights[wt][7];
	}
};

// The generator's own lines.
using Lines = LinesOf<true, 0>;

// The weights of a graph's first lines that tell its second: four are the
// fewest that hold more than the seed's 32 bits (log2 999 is about 9.96),
// and more make a chance match vanishingly rare at no cost, as nearly every
// seed is rejected at the first weight.
constexpr int fewest_weights = 4;
constexpr int search_weights = 16;

// Output leaves in blocks of this size, one write(2) each.
constexpr size_t block = 1 << 16;

// A block is handed on only between source vertices, so the buffer must
// hold one more source's lines past it, in any format: 31 of 54 bytes at
// the most, each edge's two arcs in DIMACS's.
constexpr size_t slack = 2048;
static_assert(slack >= max_steps * 2 * (longest_line + 1) + over_copy);

// The room that emit() makes its lines in, which its caller gives it: not
// on the stack, where a small stack limit would kill the run.
constexpr size_t emit_room = block + slack;

// Makes the lines of the graph on n vertices from step step of source first
// up to source last, not included, each weight from the next value draw()
// gives, with lines as the line before left it, in buf, which has
// emit_room bytes, and hands them on to put(bytes, length) in whole
// blocks, then the rest; a block may end within a line, and then the rest
// of that line follows it in memory. Stops when put returns false, and
// returns false.
template <class Draw, class Put, class L>
inline bool
emit(int n, int first, int step, int last, L &lines, Draw draw, Put put,
     char *buf)
{
	char *p = buf;
	// Sources start at 1, which lets the compiler write each as a number
	// that has no sign.
	int i = std::max(first, 1);
	// The rest of a source begun, its steps from step up to n - i.
	for (int k = step; k > 0 && i < last && i + (1LL << k) <= n; k++)
		p = lines.line(p, k, weight(draw()));
	i += step > 0;
	// The step is 64-bit so that counts above 2^30 neither overflow nor
	// end early; i stops short of n because vertex n has no edge forward,
	// and so i++ never passes INT_MAX.
	for (; i < last; i++) {
		lines.source(i);
		int k = 0;
		for (long long delta = 1; i + delta <= n; delta *= 2, k++)
			p = lines.line(p, k, weight(draw()));
		if (size_t(p - buf) >= block) {
			if (!put(buf, block))
				return false;
			size_t rest = size_t(p - buf) - block;
			std::memcpy(buf, buf + block, rest);
			p = buf + rest;
		}
	}
	return put(buf, size_t(p - buf));
}

// The room that count lines take at the most, as make_lines writes them,
// each of up to longest bytes.
constexpr size_t
room_for(long long count, size_t longest = longest_line)
{
	return size_t(count) * longest + over_copy;
}

// Makes count lines from step *k of source *i on, of the graph on n
// vertices, at p, each weight from draw(), with lines ready for them;
// moves *i and *k past them and returns their end. They must be there, and
// p must have room_for(count).
template <class Draw, class L>
inline char *
make_lines(int n, long long *i, int *k, long long count, L &lines, Draw &draw,
           char *p)
{
	// Kept in locals: the lines written through p might, for all the
	// compiler knows, be where *i, *k and the draw's state are.
	long long s = *i;
	int step = *k;
	Draw d = draw;
	while (count > 0) {
		if (step == 0)
			lines.source(int(s));
		for (; count > 0 && s + (1LL << step) <= n; step++, count--)
			p = lines.line(p, step, weight(d()));
		if (s + (1LL << step) > n) {
			s++;
			step = 0;
		}
	}
	*i = s;
	*k = step;
	draw = d;
	return p;
}

} // namespace doubling_chain::chain
