// The interface's graphs against the tool's: write()'s bytes and edges()'
// numbers, in every form, are --make's lines, for whole graphs and parts
// at the bounds of the counts and the parts' rule, on one thread and on
// four.
#include "support/case_name.h"
#include "support/driver.h"

#include <doubling-chain/doubling-chain.h>

#include <cstdio>
#include <gtest/gtest.h>

namespace dc = doubling_chain;

namespace
{

// Runs the tool once per case, with its --make lines as the standard, then has the library make
// the same part as written text, as arrays in memory and as blocks of edges handed to a sink. Both
// edge forms are turned back into text, so one string comparison covers sources, targets, weights
// and their order. That round is done on one thread and on four against the same expected text. A
// second test puts write() in each format beside the tool's bytes for that format.
struct Case {
	const char *what;
	uint32_t second;
	// Part k of p in a graph on n vertices, with k counted from 1: 1 of 1 is the whole graph.
	int32_t n, k, p;
};

const Case cases[] = {
    {"empty", 1797595200, 0, 1, 1},
    {"one vertex", 1797595200, 1, 1, 1},
    {"two vertices", 1797595200, 2, 1, 1},
    {"three vertices", 7, 3, 1, 1},
    {"a power of two", 1797595200, 1024, 1, 1},
    {"one past it", 1797595200, 1025, 1, 1},
    {"a part", 1797595200, 1025, 2, 3},
    {"the last part", 4294967295u, 1025, 3, 3},
    {"a part of no sources", 1797595200, 10, 3, 20},
    {"a part past the sources", 1797595200, 10, 20, 20},
    {"a part of one source", 1797595200, 10, 4, 20},
    {"the largest graph's last part", 1797595200, 2147483647, 2147483646,
     2147483647},
    {"second 0", 0, 300, 1, 1},
};

// --make's bytes for the case.
std::string
made(const Case &c)
{
	Invocation inv;
	inv.program = DOUBLING_CHAIN_SEED;
	// The part is passed even for a whole graph, as "1/1"; the case "a part" gives "2/3".
	inv.args = {"--make", std::to_string(c.second), std::to_string(c.n),
	            "--part", std::to_string(c.k) + "/" + std::to_string(c.p)};
	Result r = run(inv);
	// Not an ASSERT, which returns without a value and so does not compile in a function that
	// returns a string.
	EXPECT_TRUE(r.exited(0)) << r.err;
	return r.out;
}

// The edges as the lines they are.
std::string
text_of(const int32_t *s, const int32_t *t, const uint16_t *w, size_t count)
{
	std::string text;
	// The longest line from two positive int32_t and a uint16_t, "v2147483647 v2147483647 65535"
	// and its newline, is 30 characters, 31 with the ending null.
	char line[40];
	for (size_t e = 0; e < count; e++)
		text.append(line, size_t(std::snprintf(line, sizeof line,
		                                       "v%d v%d %d\n", s[e],
		                                       t[e], w[e])));
	return text;
}

class ApiMake : public testing::TestWithParam<Case>
{
};

TEST_P(ApiMake, EveryFormIsTheToolsLines)
{
	const Case &c = GetParam();
	// Without the model, a part draws every value before it.
	if (!SEED_MODEL && c.k > 1 && c.n > 1000000)
		GTEST_SKIP() << "built without the model, which jumps there";
	const std::string want = made(c);
	const dc::Part part = dc::part_of(c.n, c.k, c.p);
	// Each edge is one line of text, so the newlines count the edges.
	EXPECT_EQ(dc::lines_of(part),
	          std::count(want.begin(), want.end(), '\n'));
	for (int threads : {1, 4}) {
		SCOPED_TRACE(threads);
		dc::Settings settings;
		settings.threads = threads;
		std::string written;
		EXPECT_TRUE(dc::write(
		    c.second, part,
		    [&](const char *b, size_t len) {
			    written.append(b, len);
			    return true;
		    },
		    settings));
		// Compared inside EXPECT_TRUE so that a failure shows the first difference, not both
		// graphs in full.
		EXPECT_TRUE(written == want) << first_difference(written, want);

		dc::Edges e = dc::edges(c.second, part, settings);
		// Fatal, since text_of() reads all three arrays up to the length of source and would run
		// past a shorter one.
		ASSERT_EQ(e.target.size(), e.source.size());
		ASSERT_EQ(e.weight.size(), e.source.size());
		std::string numbers = text_of(e.source.data(), e.target.data(),
		                              e.weight.data(), e.source.size());
		EXPECT_TRUE(numbers == want) << first_difference(numbers, want);

		std::string blocks;
		EXPECT_TRUE(dc::edges(
		    c.second, part,
		    [&](const int32_t *s, const int32_t *t, const uint16_t *w,
		        size_t count) {
			    blocks += text_of(s, t, w, count);
			    return true;
		    },
		    settings));
		EXPECT_TRUE(blocks == want) << first_difference(blocks, want);
	}
}

// GoogleTest takes only letters, digits and underscores in these names, hence case_name() for
// texts with spaces and apostrophes.
INSTANTIATE_TEST_SUITE_P(, ApiMake, testing::ValuesIn(cases),
                         [](const auto &info) {
	                         return case_name(info.param.what);
                         });

} // namespace

namespace
{

// write() in each format against --make --format's bytes.
TEST(ApiFormats, WriteIsTheToolsFormat)
{
	const struct {
		dc::Format format;
		const char *name;
	} formats[] = {
	    {dc::Format::text, "text"},  {dc::Format::wel, "wel"},
	    {dc::Format::wel0, "wel0"},  {dc::Format::bin, "bin"},
	    {dc::Format::mtx, "mtx"},    {dc::Format::dimacs, "dimacs"},
	    {dc::Format::metis, "metis"}};
	// The whole graph, a middle part and the last one, so formats with a header are compared both
	// with it and without.
	for (const auto &f : formats)
		for (auto [k, p] : {std::pair{1, 1}, {2, 3}, {3, 3}}) {
			Invocation inv;
			inv.program = DOUBLING_CHAIN_SEED;
			inv.args = {"--make",
			            "1797595200",
			            "1000",
			            "--part",
			            std::to_string(k) + "/" + std::to_string(p),
			            "--format",
			            f.name};
			std::string want = run(inv).out, got;
			dc::write(1797595200, dc::part_of(1000, k, p), f.format,
			          [&](const char *b, size_t len) {
				          got.append(b, len);
				          return true;
			          });
			EXPECT_TRUE(got == want)
			    << f.name << " " << k << "/" << p;
		}
}

} // namespace
