// doubling-chain: write the edge list of the doubling chain on vertices 1..n,
// each vertex joined to the ones 1, 2, 4, 8, ... places further on, one line
// "v<src> v<dst> <weight>" per edge with a weight from 1 to 999.

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Output leaves in blocks of this size, one write(2) each.
static constexpr size_t block = 1 << 16;

// " 1\n" to " 999\n" by weight, the length in the last byte, so a weight
// costs one 8-byte copy instead of a conversion.
static constexpr auto weights = [] {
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
static void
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

// A failed write ends the run at once with a message and status 1:
// generating on into a dead stream only wastes time, and output cut short
// must not pass for a success.
[[noreturn]] static void
write_error()
{
	std::fprintf(stderr, "doubling-chain: write error: %s\n",
	             std::strerror(errno));
	std::_Exit(1); // exit would only try the dead stream again
}

static void
put(const char *s, size_t len)
{
	if (std::fwrite(s, 1, len, stdout) != len)
		write_error();
}

int
main(int argc, char *argv[])
{
	int n = 10;

	std::srand(static_cast<unsigned>(std::time(nullptr)));
	if (argc == 2) {
		// Read as atoi does, but saturate: atoi is undefined out of
		// range, and glibc's turns "4294967306" into 10.
		long v = std::strtol(argv[1], nullptr, 10);
		n = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
	}

	// The program buffers its own output; a stdio buffer as well would
	// only split every block into two writes.
	std::setvbuf(stdout, nullptr, _IONBF, 0);

	// Lines are built here; one source vertex adds at most 31 lines of
	// 28 bytes, and every piece is copied in 8 or 16 bytes whatever its
	// length, hence the slack past the block.
	char buf[block + 1024];
	char *p = buf;

	// dst[k] is the destination i + 2^k in decimal, bumped in place as i
	// grows, so a destination costs a digit or two instead of a
	// conversion. A step never passes 2^30 for a 32-bit count.
	char dst[31][16];
	unsigned char len[31];
	for (int k = 0; k < 31; k++) {
		char *end = std::to_chars(dst[k], dst[k] + 16, 1L << k).ptr;
		len[k] = (unsigned char)(end - dst[k]);
	}

	// The step and the sum are 64-bit so that counts above 2^30 neither
	// overflow nor end early; i stops short of n because vertex n has no
	// edge forward, and so i++ never passes INT_MAX.
	for (int i = 1; i < n; i++) {
		// "v<i> v" is made once per source, not once per line.
		char head[16] = {'v'};
		char *h = std::to_chars(head + 1, head + 12, i).ptr;
		*h++ = ' ';
		*h++ = 'v';
		size_t hlen = size_t(h - head);

		int k = 0;
		for (long long delta = 1; i + delta <= n; delta *= 2, k++) {
			bump(dst[k], len[k]);
			unsigned wt = unsigned(std::rand()) % 999 + 1;
			std::memcpy(p, head, 16);
			p += hlen;
			std::memcpy(p, dst[k], 16);
			p += len[k];
			std::memcpy(p, weights[wt].data(), 8);
			p += weights[wt][7];
		}
		if (size_t(p - buf) >= block) {
			put(buf, block);
			size_t rest = size_t(p - buf) - block;
			std::memcpy(buf, buf + block, rest);
			p = buf + rest;
		}
	}
	// Closing can fail too (some file systems report a failed write only
	// then). An empty graph has nothing to lose, so it succeeds even when
	// standard output is unusable.
	if (n >= 2) {
		put(buf, size_t(p - buf));
		if (std::fclose(stdout) != 0)
			write_error();
	}
	return 0;
}
