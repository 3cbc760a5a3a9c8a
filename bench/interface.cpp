// bench-interface MODE N: the library's interface at work, for bench/run
// to time against what bounds it; it prints the seconds the work took,
// from its start to its end in this process, and the edges made. MODE is
//   edges   the edges of the graph on N vertices, on every CPU
//   arrays  the same three arrays filled on every CPU, in memory not
//           touched before: the memory's own pace
//   zeroed  the arrays as std::vectors zeroed by one thread, then filled
//   write   the graph's bytes to a sink that drops them
#include <doubling-chain/doubling-chain.h>

#include <chrono>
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

// The work of the mode; what it made is kept until the clock is read.
size_t
work(const char *mode, const dc::Part &part, size_t count,
     std::shared_ptr<void> &made)
{
	if (std::strcmp(mode, "edges") == 0) {
		auto e = std::make_shared<dc::Edges>(dc::edges(second, part));
		made = e;
		return e->source.size();
	}
	if (std::strcmp(mode, "arrays") == 0) {
		auto s = std::shared_ptr<int32_t[]>(new int32_t[count]),
		     t = std::shared_ptr<int32_t[]>(new int32_t[count]);
		auto w = std::shared_ptr<uint16_t[]>(new uint16_t[count]);
		fill_on_every_cpu(s.get(), t.get(), w.get(), count);
		made = std::make_shared<std::vector<std::shared_ptr<void>>>(
		    std::vector<std::shared_ptr<void>>{s, t, w});
		return count;
	}
	if (std::strcmp(mode, "zeroed") == 0) {
		auto v = std::make_shared<std::vector<int32_t>>(2 * count);
		auto w = std::make_shared<std::vector<uint16_t>>(count);
		fill_on_every_cpu(v->data(), v->data() + count, w->data(),
		                  count);
		made = std::make_shared<std::vector<std::shared_ptr<void>>>(
		    std::vector<std::shared_ptr<void>>{v, w});
		return count;
	}
	if (std::strcmp(mode, "write") == 0) {
		size_t bytes = 0;
		dc::write(second, part, [&](const char *, size_t len) {
			bytes += len;
			return true;
		});
		return count;
	}
	std::exit(2);
}

} // namespace

int
main(int argc, char *argv[])
{
	if (argc != 3) {
		std::fprintf(stderr, "usage: bench-interface MODE N\n");
		return 2;
	}
	const dc::Part part = dc::part_of(std::atoi(argv[2]));
	const size_t count = size_t(dc::lines_of(part));
	std::shared_ptr<void> made;
	auto start = std::chrono::steady_clock::now();
	size_t edges = work(argv[1], part, count, made);
	std::chrono::duration<double> took =
	    std::chrono::steady_clock::now() - start;
	std::printf("%.6f %zu\n", took.count(), edges);
}
