// bench-interface MODE N: the library's interface at work, for bench/run
// to time against what bounds it. MODE is one of
//   edges   the edges of the graph on N vertices, on every CPU
//   arrays  the same three arrays filled on every CPU, in memory not
//           touched before: the memory's own pace
//   zeroed  the arrays as std::vectors zeroed by one thread, then filled
//   write   the graph's bytes to a sink that drops them
#include <doubling-chain/doubling-chain.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace dc = doubling_chain;

namespace
{

constexpr uint32_t second = 1797595200;

// Each thread fills its share of the three arrays.
template <class S, class W>
void
fill_on_every_cpu(S *source, S *target, W *weight, size_t count)
{
	unsigned threads = std::thread::hardware_concurrency();
	std::vector<std::thread> all;
	for (unsigned t = 0; t < threads; t++)
		all.emplace_back([=] {
			size_t from = count * t / threads,
			       to = count * (t + 1) / threads;
			for (size_t e = from; e < to; e++) {
				source[e] = S(e);
				target[e] = S(e + 1);
				weight[e] = W(e & 1023);
			}
		});
	for (std::thread &t : all)
		t.join();
}

} // namespace

int
main(int argc, char *argv[])
{
	if (argc != 3)
		return 2;
	const dc::Part part = dc::part_of(std::atoi(argv[2]));
	const size_t count = size_t(dc::lines_of(part));
	long long sum = 0;
	if (std::strcmp(argv[1], "edges") == 0) {
		dc::Edges e = dc::edges(second, part);
		sum = e.weight[count / 2];
	} else if (std::strcmp(argv[1], "arrays") == 0) {
		std::unique_ptr<int32_t[]> s(new int32_t[count]),
		    t(new int32_t[count]);
		std::unique_ptr<uint16_t[]> w(new uint16_t[count]);
		fill_on_every_cpu(s.get(), t.get(), w.get(), count);
		sum = w[count / 2];
	} else if (std::strcmp(argv[1], "zeroed") == 0) {
		std::vector<int32_t> s(count), t(count);
		std::vector<uint16_t> w(count);
		fill_on_every_cpu(s.data(), t.data(), w.data(), count);
		sum = w[count / 2];
	} else if (std::strcmp(argv[1], "write") == 0) {
		dc::write(second, part, [&](const char *b, size_t len) {
			sum += b[len - 1];
			return true;
		});
	} else {
		return 2;
	}
	return sum < 0; // the work must be kept
}
