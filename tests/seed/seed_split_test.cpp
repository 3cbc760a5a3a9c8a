// doubling-chain-seed --split writes the list of a graph's parts, each led
// by the sources and lines it holds: the list that -c reads back against
// the parts that --make --part makes, with the names its pattern gives.
#include "support/case_name.h"
#include "support/seed_fixtures.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

// Part k of p, by the plain rule: the sources floor((k - 1) n / p) + 1 to
// floor(k n / p), vertex n aside, as it has no line; each source s has a
// line to s + d for every power of two d up to n - s.
struct Held {
	long long first, last, lines; // no sources where last < first
};

Held
held(long long n, long long k, long long p)
{
	Held h{(k - 1) * n / p + 1, std::min(k * n / p, n - 1), 0};
	for (long long d = 1; d < n; d *= 2)
		h.lines += std::max(0LL, std::min(h.last, n - d) - h.first + 1);
	return h;
}

std::string
comment(const Held &h)
{
	if (h.last < h.first)
		return "# no sources, 0 lines";
	std::string s = h.first == h.last
	                    ? "# source " + std::to_string(h.first)
	                    : "# sources " + std::to_string(h.first) + " to " +
	                          std::to_string(h.last);
	return s + ", " + std::to_string(h.lines) +
	       (h.lines == 1 ? " line" : " lines");
}

// A name as a list line holds it: "\" leads a line whose name is escaped.
std::string
escaped(const std::string &name, bool *lead)
{
	std::string s;
	for (char c : name)
		s += c == '\\'   ? "\\\\"
		     : c == '\n' ? "\\n"
		     : c == '\r' ? "\\r"
		                 : std::string(1, c);
	*lead = s != name;
	return s;
}

struct Case {
	unsigned second;
	long long n, p;
	const char *pattern; // nullptr: the default's
	// The names of part 1 and part p, as they must be.
	std::string first, last;
	long long shown = 0; // the first parts only, of a split too long
};

class SeedSplit : public testing::TestWithParam<Case>
{
};

// The list that case c's split must write, as far as it is read, with
// the name of part k built by name(k).
std::string
list_of(const Case &c, const std::function<std::string(long long)> &name)
{
	std::string want;
	long long parts = c.shown ? c.shown : c.p;
	for (long long k = 1; k <= parts; k++) {
		bool lead;
		std::string e = escaped(name(k), &lead);
		want += comment(held(c.n, k, c.p)) + "\n" + (lead ? "\\" : "") +
		        std::to_string(c.second) + " " + std::to_string(c.n) +
		        " " + std::to_string(k) + "/" + std::to_string(c.p) +
		        " " + e + "\n";
	}
	return want;
}

// The parts that --make makes of each list line check OK against it, each
// what the plain reference has there, and the list holds all the parts.
void
expect_checked(const Case &c, const std::string &list,
               const std::function<std::string(long long)> &name)
{
	Scratch dir;
	write_file(dir / "parts.list", list);
	const std::string whole = expected(c.n, c.second);
	std::string said;
	size_t at = 0;
	for (long long k = 1; k <= c.p; k++) {
		size_t end = at;
		for (long long l = held(c.n, k, c.p).lines; l > 0; l--)
			end = whole.find('\n', end) + 1;
		write_file(dir / ("want-" + std::to_string(k)),
		           whole.substr(at, end - at));
		at = end;
		// A name with a slash is in a folder.
		std::filesystem::create_directories(
		    std::filesystem::path(dir / name(k)).parent_path());
		bool lead;
		std::string e = escaped(name(k), &lead);
		said += (lead ? "\\" : "") + e + ": OK\n";
	}
	in_threads(size_t(c.p), 8, [&](size_t k) {
		std::string part =
		    std::to_string(k + 1) + "/" + std::to_string(c.p);
		Invocation opt =
		    seed_invocation({"--make", std::to_string(c.second),
		                     std::to_string(c.n), "--part", part});
		opt.out_to = dir / name((long long)k + 1);
		Result r = run(opt);
		expect_run(r, 0,
		           read_file(dir / ("want-" + std::to_string(k + 1))),
		           "", part);
	});
	expect_run(shell_in(dir, "doubling-chain-seed -c --strict parts.list"),
	           0, said, "",
	           std::to_string(c.n) + " " + std::to_string(c.p));
}

std::vector<Case>
splits()
{
	const unsigned s = fixture_second;
	const long long largest = 2147483647;
	return {
	    // No sources at all, then one, two.
	    {s, 0, 1, nullptr, "part-1.txt", "part-1.txt"},
	    {s, 0, 3, nullptr, "part-1.txt", "part-3.txt"},
	    {s, 1, 2, nullptr, "part-1.txt", "part-2.txt"},
	    {0, 2, 1, nullptr, "part-1.txt", "part-1.txt"},
	    {s, 2, 2, nullptr, "part-1.txt", "part-2.txt"},
	    {s, 2, 3, nullptr, "part-1.txt", "part-3.txt"},
	    // The width of p's number: 1 to 9, 10 to 99, 100 to 999, 1000.
	    {s, 10, 9, nullptr, "part-1.txt", "part-9.txt"},
	    {s, 10, 10, nullptr, "part-01.txt", "part-10.txt"},
	    {s, 100, 99, nullptr, "part-01.txt", "part-99.txt"},
	    {4294967295u, 100, 100, nullptr, "part-001.txt", "part-100.txt"},
	    {s, 1000, 1000, nullptr, "part-0001.txt", "part-1000.txt"},
	    // More parts than sources: the empty ones spread through.
	    {s, 10, 20, nullptr, "part-01.txt", "part-20.txt"},
	    {s, 100, 1000, nullptr, "part-0001.txt", "part-1000.txt"},
	    // Names: a percent sign before the number and after it, those a
	    // list escapes, one that starts as a part field, spaces.
	    {s, 10, 3, "100%%-%d", "100%-1", "100%-3"},
	    {s, 10, 3, "%d%%", "1%", "3%"},
	    {s, 10, 3, "a\\%d.txt", "a\\1.txt", "a\\3.txt"},
	    {s, 10, 3, "line\n%d", "line\n1", "line\n3"},
	    {s, 10, 3, "%d\r", "1\r", "3\r"},
	    {s, 10, 12, "1/2 %d", "1/2 01", "1/2 12"},
	    {s, 10, 3, "part %d of it", "part 1 of it", "part 3 of it"},
	    // The largest graph, in one part, in many, in the most.
	    {s, largest, 1, nullptr, "part-1.txt", "part-1.txt"},
	    {4294967295u, largest, 1000, nullptr, "part-0001.txt",
	     "part-1000.txt"},
	    {s, largest, largest, "%d", "0000000001", "", 3},
	};
}

TEST_P(SeedSplit, ListsThePartsThatMakeTheGraph)
{
	const Case &c = GetParam();
	std::string what = std::to_string(c.n) + " " + std::to_string(c.p) +
	                   " " + (c.pattern ? c.pattern : "");
	const int width = int(std::to_string(c.p).size());
	// Part k's name: the first's, its number k.
	auto name = [&](long long k) {
		if (k == 1)
			return c.first;
		if (k == c.p)
			return c.last;
		std::string number = std::to_string(k);
		number.insert(0, size_t(width) - number.size(), '0');
		std::string n = c.first;
		size_t at = n.find_last_of('1');
		return n.replace(at - (size_t(width) - 1), size_t(width),
		                 number);
	};
	std::string command = "doubling-chain-seed --split " +
	                      std::to_string(c.second) + " " +
	                      std::to_string(c.n) + " " + std::to_string(c.p) +
	                      (c.pattern ? " " + quote(c.pattern) : "");
	if (c.shown)
		command = "(" + command + " || test $? = 141) | head -n " +
		          std::to_string(2 * c.shown);
	Scratch dir;
	Result r = shell_in(dir, command);
	expect_run(r, 0, list_of(c, name), "", what);
	if (c.n <= 1000 && !c.shown)
		expect_checked(c, r.out, name);
}

INSTANTIATE_TEST_SUITE_P(, SeedSplit, testing::ValuesIn(splits()),
                         [](const testing::TestParamInfo<Case> &info) {
	                         const Case &c = info.param;
	                         return "n" + std::to_string(c.n) + "_in_" +
	                                std::to_string(c.p) +
	                                (c.pattern ? "_as_" + spelled(c.pattern)
	                                           : "");
                         });

} // namespace
