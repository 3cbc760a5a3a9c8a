// --make --format: each format's bytes against the generator's lines,
// converted here, for whole graphs and parts at the bounds of the counts
// and of the parts' rule; parts joined in order are the whole in every
// format; and the largest graph's last part, whose METIS lines reach
// edges from all over the graph.
#include "support/case_name.h"
#include "support/seed_fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace
{

constexpr unsigned s = 1797595200;
const char *const formats[] = {"text", "wel",    "wel0", "bin",
                               "mtx",  "dimacs", "metis"};

struct Edge {
	long long u, v;
	int w;
};

std::vector<Edge>
edges_of(const std::string &text)
{
	std::vector<Edge> e;
	for (const std::string &l : lines(text)) {
		Edge x;
		std::sscanf(l.c_str(), "v%lld v%lld %d", &x.u, &x.v, &x.w);
		e.push_back(x);
	}
	return e;
}

// The sources of part k of p, and the vertices that METIS's part holds.
std::pair<long long, long long>
sources(long long n, long long k, long long p)
{
	long long first = std::min((k - 1) * n / p + 1, std::max(n, 0LL)),
	          last = std::min(k * n / p + 1, std::max(n, 0LL));
	return {first, last};
}

std::string
header(const std::string &f, long long n)
{
	long long m = 0;
	for (long long d = 1; d < n; d *= 2)
		m += n - d;
	std::string what = "the doubling chain of second " + std::to_string(s) +
	                   " on " + std::to_string(n) +
	                   (n == 1 ? " vertex" : " vertices") +
	                   ", made by doubling-chain-seed";
	std::string ns = std::to_string(n), ms = std::to_string(m);
	if (f == "mtx")
		return "%%MatrixMarket matrix coordinate integer "
		       "symmetric\n% " +
		       what + "\n" + ns + " " + ns + " " + ms + "\n";
	if (f == "dimacs")
		return "c " + what + "\np sp " + ns + " " +
		       std::to_string(2 * m) + "\n";
	if (f == "metis")
		return "% " + what + "\n" + ns + " " + ms + " 001\n";
	return "";
}

void
le(std::string &out, unsigned long v, int bytes)
{
	for (int b = 0; b < bytes; b++)
		out += char(v >> (8 * b));
}

// The part in the format, from the whole graph's edges.
std::string
converted(const std::string &f, const std::vector<Edge> &all, long long n,
          long long k, long long p)
{
	std::string out = k == 1 ? header(f, n) : "";
	auto [first, last] = sources(n, k, p);
	if (f == "metis") {
		last += k == p && n >= 1;
		std::map<long long, std::vector<std::pair<long long, int>>>
		    near;
		for (const Edge &e : all) {
			near[e.u].push_back({e.v, e.w});
			near[e.v].push_back({e.u, e.w});
		}
		for (long long v = first; v < last; v++) {
			auto &list = near[v];
			std::sort(list.begin(), list.end());
			std::string line;
			for (auto [u, w] : list)
				line += (line.empty() ? "" : " ") +
				        std::to_string(u) + " " +
				        std::to_string(w);
			out += line + "\n";
		}
		return out;
	}
	for (const Edge &e : all) {
		if (e.u < first || e.u >= last)
			continue;
		std::string u = std::to_string(e.u), v = std::to_string(e.v),
		            w = std::to_string(e.w);
		if (f == "text")
			out += "v" + u + " v" + v + " " + w + "\n";
		else if (f == "wel")
			out += u + " " + v + " " + w + "\n";
		else if (f == "wel0")
			out += std::to_string(e.u - 1) + " " +
			       std::to_string(e.v - 1) + " " + w + "\n";
		else if (f == "mtx")
			out += v + " " + u + " " + w + "\n";
		else if (f == "dimacs")
			out += "a " + u + " " + v + " " + w + "\na " + v + " " +
			       u + " " + w + "\n";
		else if (f == "bin") {
			le(out, (unsigned long)e.u, 4);
			le(out, (unsigned long)e.v, 4);
			le(out, (unsigned long)e.w, 2);
		}
	}
	return out;
}

Result
made(const std::string &f, long long n, long long k, long long p,
     const std::string &jobs = "-j4")
{
	return seed({jobs, "--make", std::to_string(s), std::to_string(n),
	             "--part", std::to_string(k) + "/" + std::to_string(p),
	             "--format", f});
}

struct Case {
	const char *format;
	long long n, k, p;
};

std::vector<Case>
cases()
{
	std::vector<Case> c;
	const long long counts[] = {0, 1, 2, 3, 8, 9, 1000};
	const std::pair<long long, long long> parts[] = {
	    {1, 1}, {1, 3}, {2, 3}, {3, 3}, {7, 20}, {20, 20}};
	for (const char *f : formats)
		for (long long n : counts)
			for (auto [k, p] : parts)
				c.push_back({f, n, k, p});
	// On one thread METIS's lines go out 64 kB at a time: the last line
	// of the graph on 1297 vertices crosses the end of a block.
	c.push_back({"metis", 1297, 1, 1});
	return c;
}

class MakeFormats : public testing::TestWithParam<Case>
{
};

TEST_P(MakeFormats, AreTheLinesConverted)
{
	const Case &c = GetParam();
	static std::map<long long, std::vector<Edge>> graphs;
	if (!graphs.count(c.n))
		graphs[c.n] = edges_of(expected(c.n, s));
	const std::string want =
	    converted(c.format, graphs[c.n], c.n, c.k, c.p);
	for (const char *jobs : {"-j1", "-j4"}) {
		Result r = made(c.format, c.n, c.k, c.p, jobs);
		EXPECT_TRUE(r.exited(0)) << jobs << " " << r.err;
		EXPECT_TRUE(r.out == want)
		    << jobs << ": " << first_difference(r.out, want);
	}
}

INSTANTIATE_TEST_SUITE_P(, MakeFormats, testing::ValuesIn(cases()),
                         [](const auto &info) {
	                         const Case &c = info.param;
	                         return case_name(std::string(c.format) + " " +
	                                          std::to_string(c.n) + " " +
	                                          std::to_string(c.k) + " of " +
	                                          std::to_string(c.p));
                         });

// The parts of every format, one after the other, are the whole graph in
// it, on a graph large enough for chunks on every thread.
TEST(MakeFormatParts, JoinedAreTheWhole)
{
	for (const char *f : formats) {
		std::string whole = made(f, 100000, 1, 1).out, joined;
		for (int k = 1; k <= 7; k++)
			joined += made(f, 100000, k, 7).out;
		EXPECT_TRUE(joined == whole) << f;
		EXPECT_GT(whole.size(), 1000000u) << f;
	}
}

// The largest graph in 2147483647 parts, each a source but the last: the
// part of its last source, in every format as converted from its text;
// and in METIS, that source's line and, in the last part, vertex n's,
// each with an edge from each source 2^k below it, whose weight the part
// that holds that source alone gives.
TEST(MakeFormatParts, TheLargestGraphsLastPart)
{
	// Without the model, a part draws every value before it.
	if (!SEED_MODEL)
		GTEST_SKIP() << "built without the model, which jumps there";
	const long long n = 2147483647, k = 2147483646, p = 2147483647;
	const std::string text = made("text", n, k, p).out;
	ASSERT_EQ(lines(text).size(), 1u) << text;
	std::vector<Edge> e = edges_of(text);
	for (const char *f : {"wel", "wel0", "bin", "mtx", "dimacs"})
		EXPECT_TRUE(made(f, n, k, p).out == converted(f, e, n, 2, 2))
		    << f;
	for (long long v : {n - 1, n}) {
		std::string line;
		for (int d = 30; d >= 0; d--) {
			long long u = v - (1LL << d);
			if (u < 1)
				continue;
			for (const Edge &x :
			     edges_of(made("text", n, u, p).out))
				if (x.v == v)
					line += std::to_string(u) + " " +
					        std::to_string(x.w) + " ";
		}
		if (v == n - 1)
			line += std::to_string(n) + " " +
			        std::to_string(e[0].w) + " ";
		line.pop_back();
		EXPECT_EQ(made("metis", n, v, p).out, line + "\n") << v;
	}
	EXPECT_EQ(made("text", n, p, p).out, "");
}

} // namespace
