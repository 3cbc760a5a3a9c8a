// Times the model's streams: COUNT jumps to about the length of the longest
// run, COUNT leaps of one stream, COUNT values drawn from a stream, or, for
// comparison, COUNT values of the C library's rand(). Prints the time of
// one on stderr, and on stdout a sum of what they made, so that none is
// optimised away. Instructions repeat where times do not: the difference
// between the counts of callgrind for two COUNTs, divided by the
// difference of the COUNTs, is the instructions of one.
#include "draws/model.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

using namespace doubling_chain;

static constexpr uint64_t longest = 64424509410;

static double
now()
{
	timespec t;
	clock_gettime(CLOCK_MONOTONIC, &t);
	return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

static void
usage()
{
	std::fprintf(stderr,
	             "usage: stream-time jump|leap|advance|next|rand COUNT\n");
	std::exit(2);
}

int
main(int argc, char *argv[])
{
	if (argc != 3)
		usage();
	const char *what = argv[1];
	char *end;
	errno = 0;
	uint64_t count = std::strtoull(argv[2], &end, 10);
	if (errno != 0 || end == argv[2] || *end != '\0' || argv[2][0] == '-')
		usage();

	uint32_t sum = 0;
	draws::Stream s = draws::jump(1, 0);
	draws::Leap l = draws::leap(13 << 20);
	double start = now();
	if (std::strcmp(what, "jump") == 0) {
		for (uint64_t i = 0; i < count; i++)
			sum += draws::jump(uint32_t(i), longest - i).next();
	} else if (std::strcmp(what, "leap") == 0) {
		for (uint64_t i = 0; i < count; i++)
			sum += draws::leap(longest - i).c[0];
	} else if (std::strcmp(what, "advance") == 0) {
		for (uint64_t i = 0; i < count; i++) {
			draws::advance(s, l);
			sum += s.word[0];
		}
	} else if (std::strcmp(what, "next") == 0) {
		for (uint64_t i = 0; i < count; i++)
			sum += s.next();
	} else if (std::strcmp(what, "rand") == 0) {
		std::srand(1);
		for (uint64_t i = 0; i < count; i++)
			sum += uint32_t(std::rand());
	} else {
		usage();
	}
	double t = now() - start;
	if (count > 0)
		std::fprintf(stderr, "stream-time: %s: %.3g ns each\n", what,
		             t / double(count) * 1e9);
	std::printf("%u\n", sum);
	return 0;
}
