// A model of glibc's rand(), so that doubling-chain-seed can try seeds at a
// few nanoseconds each instead of the half a microsecond that srand costs.
//
// glibc's rand() is random() with its default state of 31 words. srand(s)
// sets word 0 to s (0 taken as 1) and each next word to 16807 times the
// one before modulo 2^31 - 1, taking s as a signed number; then it throws
// away 310 outputs. From there word i is word i - 31 plus word i - 3,
// modulo 2^32, counting words 31 to 33 as copies of 0 to 2, and rand()
// returns word 344 + k, shifted right by one, as its k-th value.
//
// That sum is linear, so each output is a fixed combination of the 31
// seeded words. And seed s - 1 makes word j (j >= 1) smaller by the
// constant 16807^j modulo 2^31 - 1, so the words, and the first output's
// combination of them, step from seed to seed with a subtraction and a
// correction where a word wraps: no seeding, no multiplication.
//
// Words 31 to 33 are copies, but every word after them is that sum, so from
// word 3 on any 31 words in a row fix the words after them, each a fixed
// combination of the 31: x^d modulo the characteristic polynomial
// x^31 - x^28 - 1 gives the combination for the word d places on. That is
// how jump() and advance() skip billions of values in microseconds.
//
// It is only a model: another C library, or another glibc, may draw other
// numbers. The search takes a seed only once the C library's own srand and
// rand have confirmed it, and it does not use the model at all unless the
// model agrees with the library on the seeds it checks first.
#include "draws/model.h"

#include <algorithm>

namespace doubling_chain::draws
{
namespace
{

constexpr uint32_t mod = 2147483647; // 2^31 - 1
constexpr int words = 31;
constexpr int first = 344; // words 34 to 343 are the 310 thrown away
constexpr uint32_t half = 0x80000000u;

struct Tables {
	// to[j] = 16807^j mod (2^31 - 1): seed s sets word j to s * to[j].
	uint32_t to[words];
	// Output k is (sum of c[k][j] * word j, modulo 2^32) >> 1.
	uint32_t c[output_count][words];
};

constexpr Tables
make_tables()
{
	Tables t{};
	// Word i as a combination of the seeded words 0 to 30.
	uint32_t w[first + output_count][words] = {};
	for (int i = 0; i < words; i++)
		w[i][i] = 1;
	for (int i = words; i < words + 3; i++)
		for (int j = 0; j < words; j++)
			w[i][j] = w[i - words][j];
	for (int i = words + 3; i < first + output_count; i++)
		for (int j = 0; j < words; j++)
			w[i][j] = w[i - 3][j] + w[i - words][j];
	for (int k = 0; k < output_count; k++)
		for (int j = 0; j < words; j++)
			t.c[k][j] = w[first + k][j];

	t.to[0] = 1;
	for (int j = 1; j < words; j++)
		t.to[j] = uint32_t(uint64_t(t.to[j - 1]) * 16807 % mod);
	return t;
}

constexpr Tables tables = make_tables();

// Seed s as glibc's seeding sees it, modulo 2^31 - 1: 0 is taken as 1, and
// from 2^31 up s is negative, s - 2^32, which is s - 2 modulo 2^31 - 1.
uint32_t
residue(uint32_t s)
{
	if (s == 0)
		return 1;
	if (s < half)
		return s == mod ? 0 : s;
	return s - 2 >= mod ? s - 2 - mod : s - 2;
}

uint32_t
word(uint32_t x, int j)
{
	return uint32_t(uint64_t(x) * tables.to[j] % mod);
}

// The lanes step side by side, lane l through the seeds top - l,
// top - l - lanes, and so on, so that the compiler can keep one lane in
// each slot of a vector register, and the outputs come out in order.
constexpr int lanes = 16;

struct Steps {
	// Word j of lane l goes down by by[j] from one step to the next.
	uint32_t by[words];
	// The first output's sum loses down each step, and gains wrap[j] for
	// each word j that wraps.
	uint32_t down;
	uint32_t wrap[words];
};

constexpr Steps
make_steps()
{
	Steps st{};
	st.down = tables.c[0][0] * lanes;
	for (int j = 1; j < words; j++) {
		st.by[j] = uint32_t(uint64_t(tables.to[j]) * lanes % mod);
		st.down += tables.c[0][j] * st.by[j];
		st.wrap[j] = tables.c[0][j] * mod;
	}
	return st;
}

constexpr Steps steps = make_steps();

// The vector instructions are chosen at run time where the platform can
// (an ifunc of glibc's, on x86-64). ThreadSanitizer cannot: the chooser
// runs before it is ready.
#if defined(__x86_64__) && defined(__GLIBC__) && defined(__has_attribute) &&   \
    !defined(__SANITIZE_THREAD__)
#if __has_attribute(target_clones)
#define VECTOR_CLONES                                                          \
	__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
#endif
#ifndef VECTOR_CLONES
#define VECTOR_CLONES
#endif

// first_outputs for seeds that step down one residue at a time: none of
// them 0, and all on one side of 2^31.
VECTOR_CLONES
void
stretch(uint32_t top, uint32_t count, uint32_t *out)
{
	const Steps &st = steps;
	uint32_t rounds = count / lanes;
	uint32_t w[words][lanes];
	uint32_t sum[lanes];
	for (int l = 0; l < lanes && rounds > 0; l++) {
		uint32_t s = top - uint32_t(l), x = residue(s);
		sum[l] = tables.c[0][0] * s;
		for (int j = 1; j < words; j++) {
			w[j][l] = word(x, j);
			sum[l] += tables.c[0][j] * w[j][l];
		}
	}
	for (uint32_t r = 0; r < rounds; r++) {
		for (int l = 0; l < lanes; l++) {
			out[r * lanes + uint32_t(l)] = sum[l] >> 1;
			sum[l] -= st.down;
		}
		// Unrolled over the words but not over the lanes, so that
		// each lane's sum stays in a register and the lanes make one
		// vector loop per word: left alone, GCC vectorises across
		// the words instead, through a shuffle per word.
#pragma GCC unroll 30
		for (int j = 1; j < words; j++) {
#pragma GCC unroll 1
			for (int l = 0; l < lanes; l++) {
				// Both are below 2^31, so the top bit
				// of the difference tells a wrap.
				uint32_t v = w[j][l] - st.by[j];
				uint32_t wrapped = 0u - (v >> 31);
				w[j][l] = v + (wrapped & mod);
				sum[l] += wrapped & st.wrap[j];
			}
		}
	}
	for (uint32_t k = rounds * lanes; k < count; k++)
		out[k] = output(top - k, 0);
}

} // namespace

uint32_t
output(uint32_t seed, int k)
{
	uint32_t x = residue(seed);
	uint32_t sum = tables.c[k][0] * (seed == 0 ? 1 : seed);
	for (int j = 1; j < words; j++)
		sum += tables.c[k][j] * word(x, j);
	return sum >> 1;
}

void
first_outputs(uint32_t top, uint32_t count, uint32_t *out)
{
	while (count > 0) {
		if (top == 0) {
			*out = output(0, 0);
			return;
		}
		uint32_t floor = top >= half ? half : 1;
		uint32_t n = std::min(count, top - floor + 1);
		stretch(top, n, out);
		out += n;
		count -= n;
		top -= n;
	}
}

static_assert(stream_words == words);

namespace
{

// a times b, modulo x^31 - x^28 - 1.
Leap
product(const Leap &a, const Leap &b)
{
	uint32_t p[2 * words - 1] = {};
	for (int i = 0; i < words; i++)
		for (int j = 0; j < words; j++)
			p[i + j] += a.c[i] * b.c[j];
	// x^i is x^(i - 3) + x^(i - 31); from the top down, so that what
	// lands above x^30 is taken down in its turn.
	for (int i = 2 * words - 2; i >= words; i--) {
		p[i - 3] += p[i];
		p[i - words] += p[i];
	}
	Leap r;
	std::copy(p, p + words, r.c);
	return r;
}

// a times x, modulo x^31 - x^28 - 1.
void
times_x(Leap &a)
{
	uint32_t top = a.c[words - 1];
	for (int j = words - 1; j > 0; j--)
		a.c[j] = a.c[j - 1];
	a.c[0] = top;
	a.c[28] += top;
}

} // namespace

// Word j gains the new word j - 3, words 28 to 30 standing before 0 to 2.
// Three sums in registers, one for each j modulo 3, so that no word is
// read back from memory just after it is written: read as wider vectors
// than they were written, as GCC vectorises word[j] += word[j - 3], they
// wait for the stores, and each value of next() costs three times as much.
void
Stream::step()
{
	uint32_t a = word[28], b = word[29], c = word[30];
	for (int j = 0; j < 30; j += 3) {
		a += word[j];
		b += word[j + 1];
		c += word[j + 2];
		word[j] = a;
		word[j + 1] = b;
		word[j + 2] = c;
	}
	word[30] += a;
	pos = 0;
}

Leap
leap(uint64_t d)
{
	// x^(d >> b) for the first b that makes it a power below 31, then a
	// square for each bit below, and a product by x where the bit is 1.
	int b = 0;
	while (d >> b >= uint64_t(words))
		b++;
	Leap r{};
	r.c[d >> b] = 1;
	while (b-- > 0) {
		r = product(r, r);
		if (d >> b & 1)
			times_x(r);
	}
	return r;
}

void
advance(Stream &s, const Leap &l)
{
	// The words and the 30 after them: word j of the stream d on is then
	// the sum of l.c[t] times u[j + t].
	uint32_t u[2 * words - 1];
	std::copy(s.word, s.word + words, u);
	for (int i = words; i < 2 * words - 1; i++)
		u[i] = u[i - words] + u[i - 3];
	for (int j = 0; j < words; j++) {
		uint32_t sum = 0;
		for (int t = 0; t < words; t++)
			sum += l.c[t] * u[j + t];
		s.word[j] = sum;
	}
}

Stream
jump(uint32_t seed, uint64_t k)
{
	// Where the sums start: srand's words 3 to 30, then words 0 to 2
	// again as words 31 to 33.
	uint32_t x = residue(seed);
	Stream s;
	for (int j = 3; j < words; j++)
		s.word[j - 3] = word(x, j);
	s.word[words - 3] = seed == 0 ? 1 : seed;
	s.word[words - 2] = word(x, 1);
	s.word[words - 1] = word(x, 2);
	s.pos = words;
	// Words 34 to 343, the values that srand throws away.
	for (int i = words + 3; i < first; i++)
		s.next();
	advance(s, leap(k));
	return s;
}

} // namespace doubling_chain::draws
