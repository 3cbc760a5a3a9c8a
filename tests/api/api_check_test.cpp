// The interface's verdicts against the tool's: check() of bytes held in
// memory and of files, whole graphs and parts, says what -c says, with
// the status -c ends with; second_of() finds what the search form finds.
#include "support/case_name.h"
#include "support/driver.h"

#include <doubling-chain/doubling-chain.h>

#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace dc = doubling_chain;

namespace
{

constexpr uint32_t s = 1797595200;

std::string
cut_lines(const std::string &text, size_t count)
{
	size_t at = 0;
	for (size_t k = 0; k < count; k++)
		at = text.find('\n', at) + 1;
	return text.substr(0, at);
}

std::string
weight_changed(const std::string &text, size_t line)
{
	std::vector<std::string> v = lines(text);
	std::string &l = v[line - 1];
	size_t sp = l.rfind(' ');
	int w = std::stoi(l.substr(sp + 1));
	l = l.substr(0, sp + 1) + std::to_string(w % 999 + 1);
	return joined(v);
}

const std::string &
g1000()
{
	static const std::string g = expected(1000, s);
	return g;
}

const std::string &
g100000()
{
	static const std::string g = expected(100000, s);
	return g;
}

// Part 2 of 3 of the graph on 1000 vertices, cut from the whole.
std::string
part_2_of_3()
{
	size_t before = size_t(dc::lines_of(dc::part_of(1000, 1, 3))),
	       own = size_t(dc::lines_of(dc::part_of(1000, 2, 3)));
	return cut_lines(g1000(), before + own)
	    .substr(cut_lines(g1000(), before).size());
}

struct Case {
	const char *what;
	int32_t n, k, p;        // the graph or part listed
	std::string (*input)(); // what the file holds
	dc::Kind kind;
	int64_t line;
};

const Case cases[] = {
    {"whole", 1000, 1, 1, [] { return g1000(); }, dc::Kind::whole, 8977},
    {"a weight changed", 1000, 1, 1,
     [] { return weight_changed(g1000(), 100); }, dc::Kind::differs, 100},
    {"a weight changed in ranges", 100000, 1, 1,
     [] { return weight_changed(g100000(), 1000000); }, dc::Kind::differs,
     1000000},
    {"cut after a line", 1000, 1, 1, [] { return cut_lines(g1000(), 500); },
     dc::Kind::cut_short, 500},
    {"cut in a line", 1000, 1, 1,
     [] {
	     std::string t = cut_lines(g1000(), 501);
	     return t.substr(0, t.size() - 3);
     },
     dc::Kind::cut_short, 501},
    {"a line more", 1000, 1, 1, [] { return g1000() + "v1000 v1001 5\n"; },
     dc::Kind::goes_on, 8977},
    {"another count", 999, 1, 1, [] { return expected(1000, s); },
     dc::Kind::other_count, 0},
    {"compressed", 1000, 1, 1,
     [] { return std::string("\x1f\x8b\x08\0", 4) + "v1 v2 79"; },
     dc::Kind::not_an_edge_list, 0},
    {"no edge list", 1000, 1, 1, [] { return std::string("hello\n"); },
     dc::Kind::not_an_edge_list, 0},
    {"empty", 1000, 1, 1, [] { return std::string(); }, dc::Kind::cut_short, 0},
    {"a part whole", 1000, 2, 3, [] { return part_2_of_3(); }, dc::Kind::whole,
     dc::lines_of(dc::part_of(1000, 2, 3))},
    {"a part with a line lost", 1000, 2, 3,
     [] {
	     std::string part = part_2_of_3();
	     return part.substr(part.find('\n') + 1);
     },
     dc::Kind::differs, 1},
};

class ApiCheck : public testing::TestWithParam<Case>
{
};

TEST_P(ApiCheck, SaysWhatTheToolSays)
{
	const Case &c = GetParam();
	Scratch dir;
	const std::string text = c.input();
	write_file(dir / "g.txt", text);
	std::string listed =
	    std::to_string(s) + " " + std::to_string(c.n) +
	    (c.p > 1 ? " " + std::to_string(c.k) + "/" + std::to_string(c.p)
	             : "") +
	    " g.txt\n";
	write_file(dir / "l.list", listed);
	Result r = shell("cd " + quote(dir.path) + " && " +
	                 quote(DOUBLING_CHAIN_SEED) +
	                 " -c l.list || echo \"status $?\"");
	const std::string head = "doubling-chain-seed: g.txt: ";
	std::string message;
	if (r.err.rfind(head, 0) == 0)
		message =
		    r.err.substr(head.size(), r.err.find('\n') - head.size());
	size_t at = r.out.find("status ");
	int status =
	    at == std::string::npos ? 0 : std::stoi(r.out.substr(at + 7));
	dc::Part part = dc::part_of(c.n, c.k, c.p);
	for (bool from_file : {false, true}) {
		SCOPED_TRACE(from_file ? "a file" : "bytes");
		dc::Input in = from_file ? dc::Input::file(dir / "g.txt")
		                         : dc::Input::bytes(text);
		dc::Verdict v =
		    c.p > 1 ? dc::check(in, s, part) : dc::check(in, s, c.n);
		EXPECT_EQ(v.message, message);
		EXPECT_EQ(int(v.kind), int(c.kind));
		EXPECT_EQ(v.line, c.line);
		EXPECT_EQ(v.status, status);
	}
}

INSTANTIATE_TEST_SUITE_P(, ApiCheck, testing::ValuesIn(cases),
                         [](const auto &info) {
	                         return case_name(info.param.what);
                         });

TEST(ApiSecondOf, FindsWhatTheSearchFinds)
{
	const uint32_t day = 86400;
	dc::Input in = dc::Input::bytes(expected(1000, s));
	EXPECT_EQ(dc::second_of(in, s + day), std::optional<uint32_t>(s));
	// From start down, and on past 0: a second after it is the last. Both
	// go through every seed, which only the model does in seconds.
	if (SEED_MODEL) {
		dc::Input late = dc::Input::bytes(expected(1000, s));
		EXPECT_EQ(dc::second_of(late, s - 1),
		          std::optional<uint32_t>(s));
		// No second draws these first weights.
		dc::Input none =
		    dc::Input::bytes(weight_changed(expected(1000, s), 1));
		EXPECT_EQ(dc::second_of(none, s + day), std::nullopt);
	}
	// Lines enough, whose second line no second writes: nothing to find.
	std::vector<std::string> lost = lines(g1000());
	lost.erase(lost.begin() + 1);
	dc::Input no_second = dc::Input::bytes(joined(lost));
	EXPECT_EQ(dc::second_of(no_second, s + day), std::nullopt);
	// The first four lines of a's graph, which b < a draws too: the
	// search from a meets a first, from a - 1 meets b.
	const uint32_t a = 1797453424, b = 1797168269;
	for (auto [start, told] : {std::pair{a, a}, {a - 1, b}}) {
		dc::Input four = dc::Input::bytes(cut_lines(expected(4, a), 4));
		EXPECT_EQ(dc::second_of(four, start),
		          std::optional<uint32_t>(told))
		    << start;
	}
	for (const char *text : {"", "hello\n", "v1 v2 5\n"}) {
		dc::Input bad = dc::Input::bytes(text);
		EXPECT_THROW(dc::second_of(bad, s), std::runtime_error) << text;
	}
}

// A descriptor is read from where it stands and left open; bytes held in
// memory are written now.
TEST(ApiInput, ADescriptorIsTheCallersAndBytesAreNew)
{
	Scratch dir;
	write_file(dir / "g.txt", "before\n" + g1000());
	int fd = open((dir / "g.txt").c_str(), O_RDONLY);
	ASSERT_EQ(lseek(fd, 7, SEEK_SET), 7);
	{
		dc::Input in = dc::Input::descriptor(fd);
		EXPECT_EQ(dc::check(in, s, 1000).message, "");
	}
	EXPECT_NE(fcntl(fd, F_GETFD), -1) << "closed";
	close(fd);
	const time_t before = std::time(nullptr);
	const time_t written = dc::Input::bytes("").written_at();
	EXPECT_GE(written, before);
	EXPECT_LE(written, std::time(nullptr));
}

} // namespace
