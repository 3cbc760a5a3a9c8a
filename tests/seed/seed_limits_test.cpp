// Limits met with a message: a list line longer than any list line can
// be, a list that never ends, memory that runs out at any point, and a
// tiny stack. Each ends with the answer or a message and a status, in
// bounded memory, never with an abort, a crash or silence.
#include "support/case_name.h"
#include "support/seed_fixtures.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace
{

// A list that never ends, and where the tool reads it from.
struct Endless {
	const char *command, *name;
};

// The rows of EndlessListsEndInBoundedMemory, each a test; the suite's
// other tests share its fixture.
class SeedLimits : public testing::TestWithParam<Endless>
{
};

const std::string not_a_list_line =
    "is not \"SECOND N [K/P] FILE\" with SECOND from 0 to 4294967295, N "
    "from 0 to 2147483647 and K from 1 to P\n";

TEST_F(SeedLimits, AListLineLongerThanAnyIsNone)
{
	Scratch dir;
	graph_file(dir, expected(30, fixture_second), fixture_time, "g30.txt");
	graph_file(dir, expected(30, fixture_second), fixture_time,
	           "other.txt");
	const std::string s = std::to_string(fixture_second);
	// 150 MB between two list lines; a comment as long is passed over.
	// Then lines of the longest a list line can be, 8256 bytes, and one
	// byte past it: the first names a file, the second is none.
	const std::string name(8256 - 14, 'y'), longer(8257 - 14, 'y');
	Result r = shell_in(
	    dir,
	    "{ echo '" + s +
	        " 30 g30.txt'\n"
	        "  head -c 150000000 /dev/zero | tr '\\0' x; echo\n"
	        "  printf '#'; head -c 150000000 /dev/zero | tr '\\0' x; echo\n"
	        "  echo '" +
	        s + " 30 " + name +
	        "'\n"
	        "  echo '" +
	        s + " 30 " + longer +
	        "'\n"
	        "  echo '" +
	        s + " 30 other.txt'; } > long.list\n" +
	        limited(200000, "doubling-chain-seed -c long.list"),
	    30);
	expect_run(r, 2, "g30.txt: OK\n" + name + ": FAILED\nother.txt: OK\n",
	           "doubling-chain-seed: long.list: line 2 " + not_a_list_line +
	               "doubling-chain-seed: " + name +
	               ": File name too long\n"
	               "doubling-chain-seed: long.list: line 5 " +
	               not_a_list_line +
	               "doubling-chain-seed: WARNING: 1 of 3 listed graphs "
	               "FAILED, and 2 lines are not \"SECOND N [K/P] "
	               "FILE\"\n");
}

// The longest list line there is: a name of PATH_MAX - 1 newlines,
// escaped, after the longest numbers and part field. It is read whole,
// and names a file that cannot be.
TEST_F(SeedLimits, TheLongestListLineIsOne)
{
	Scratch dir;
	std::string name(4095, '\n');
	std::string line = "\\4294967295 2147483647 2147483647/2147483647 ";
	for (size_t k = 0; k < name.size(); k++)
		line += "\\n";
	write_file(dir / "l.list", line + "\r\n");
	Result r = shell_in(dir, "doubling-chain-seed -c l.list", 10);
	EXPECT_TRUE(r.exited(2)) << r.status;
	EXPECT_NE(r.err.find("File name too long"), std::string::npos)
	    << r.err.substr(0, 300);
}

const Endless endless[] = {
    {"doubling-chain-seed -c /dev/zero", "/dev/zero"},
    {"doubling-chain-seed -c - < /dev/zero", "standard input"},
    {"yes x | tr -d '\\n' | doubling-chain-seed -c", "standard input"},
    // A line before it that is not one either.
    {"{ echo x; cat /dev/zero; } | doubling-chain-seed -c", "standard input"},
};

TEST_P(SeedLimits, EndlessListsEndInBoundedMemory)
{
	const Endless &c = GetParam();
	Scratch dir;
	const std::string none = " is longer than any line \"SECOND N [K/P] "
	                         "FILE\" can be: it is no list\n";
	Result r = shell_in(dir,
	                    "set +o pipefail\n" + limited(100000, c.command) +
	                        " || echo \"status $?\"",
	                    20);
	std::string line =
	    std::string(c.command).find("echo x") != std::string::npos
	        ? "line 2"
	        : "line 1";
	expect_run(r, 0, "status 2\n",
	           "doubling-chain-seed: " + std::string(c.name) + ": " + line +
	               none,
	           c.command);
}

INSTANTIATE_TEST_SUITE_P(, SeedLimits, testing::ValuesIn(endless),
                         [](const testing::TestParamInfo<Endless> &info) {
	                         std::string command = info.param.command;
	                         const std::string tool = "doubling-chain-seed";
	                         command.replace(command.find(tool),
	                                         tool.size(), "seed");
	                         return case_name(command) + "_read_as_" +
	                                case_name(info.param.name);
                         });

TEST_F(SeedLimits, ListsThatCannotBeReadSayWhy)
{
	Scratch dir;
	expect_run(shell_in(dir, "mkdir d && doubling-chain-seed -c d", 10), 2,
	           "", "doubling-chain-seed: d: Is a directory\n");
}

// At every limit of address space from where the programs can start to
// where every form has all it needs, each form gives its answer, or says
// that memory ran out, status 2: never an abort, a crash or a wrong
// answer.
TEST_F(SeedLimits, MemoryRunningOutIsAMessage)
{
	if (sanitized)
		GTEST_SKIP() << "a sanitizer's runtime cannot start in so "
		                "little memory";
	Scratch dir;
	const std::string s = std::to_string(fixture_second);
	graph_file(dir, expected(30, fixture_second), fixture_time, "g30.txt");
	graph_file(dir, expected(200000, fixture_second), fixture_time,
	           "g.txt");
	write_file(dir / "l.list", s + " 200000 g.txt\n");
	const std::string made = expected(20000, fixture_second);
	const struct {
		std::string command, out;
		const char *said; // where memory ran out
	} forms[] = {
	    {"doubling-chain-seed g30.txt", s + " 30\n",
	     "doubling-chain-seed: g30.txt: Cannot allocate memory\n"},
	    {"doubling-chain-seed -j4 -c l.list", "g.txt: OK\n",
	     "doubling-chain-seed: g.txt: Cannot allocate memory\n"
	     "doubling-chain-seed: WARNING: 1 of 1 listed graphs FAILED\n"},
	    {"doubling-chain-seed -j4 --make " + s + " 20000", made,
	     "doubling-chain-seed: Cannot allocate memory\n"},
	};
	std::vector<long long> limits;
	for (long long kb = 4000; kb <= 48000; kb += 500)
		limits.push_back(kb);
	const size_t runs = limits.size() * std::size(forms);
	std::vector<Result> results(runs);
	in_threads(runs, 8, [&](size_t k) {
		results[k] =
		    shell_in(dir,
		             "ulimit -v " +
		                 std::to_string(limits[k / std::size(forms)]) +
		                 "\n" + forms[k % std::size(forms)].command,
		             30);
	});
	std::set<std::string> seen; // the forms' outcomes
	for (size_t k = 0; k < runs; k++) {
		const Result &r = results[k];
		const auto &f = forms[k % std::size(forms)];
		const std::string what =
		    f.command + " under " +
		    std::to_string(limits[k / std::size(forms)]) + " kB";
		if (r.exited(127) &&
		    r.err.find("error while loading shared "
		               "libraries") != std::string::npos)
			continue; // the loader's own limit
		if (r.exited(0)) {
			EXPECT_EQ(r.err, "") << what;
			EXPECT_TRUE(r.out == f.out) << what;
			seen.insert(f.command + " answered");
			continue;
		}
		ASSERT_TRUE(r.exited(2))
		    << what << ": " << r.status << " " << r.err;
		EXPECT_EQ(r.err, f.said) << what;
		seen.insert(f.command + " ran out");
	}
	// Each form was seen to answer, and the search and the check to run
	// out: --make in one thread takes less than the loader.
	for (const auto &f : forms)
		EXPECT_TRUE(seen.count(f.command + " answered")) << f.command;
	// Built without the model, the check holds no ranges' buffers, and
	// the loader's own limit comes first.
	if (SEED_MODEL) {
		EXPECT_TRUE(seen.count(forms[0].command + " ran out"));
		EXPECT_TRUE(seen.count(forms[1].command + " ran out"));
	}
}

// Worker threads have stacks of their own, as glibc's threads have by
// default, whatever RLIMIT_STACK says: under a limit of 20 kB, every
// thread's stack is mapped at 8 MiB, as strace shows, and every form runs
// as it does.
TEST_F(SeedLimits, ATinyStackChangesNothing)
{
	if (sanitized)
		GTEST_SKIP()
		    << "a sanitizer's runtime cannot run on so small a "
		       "stack";
	Scratch dir;
	const std::string s = std::to_string(fixture_second);
	graph_file(dir, expected(200000, fixture_second), fixture_time,
	           "g.txt");
	write_file(dir / "l.list", s + " 200000 g.txt\n");
	const std::string made = expected(100000, fixture_second);
	const struct {
		std::string command, out;
	} forms[] = {
	    {"doubling-chain-seed -j4 g.txt", s + " 200000\n"},
	    {"doubling-chain-seed -j4 -c l.list", "g.txt: OK\n"},
	    {"doubling-chain-seed -j4 --make " + s + " 100000", made},
	};
	const size_t runs = 20 * std::size(forms);
	std::vector<Result> results(runs);
	in_threads(runs, 8, [&](size_t k) {
		results[k] = shell_in(
		    dir, "ulimit -s 20\n" + forms[k % std::size(forms)].command,
		    30);
	});
	for (size_t k = 0; k < runs; k++) {
		const auto &f = forms[k % std::size(forms)];
		EXPECT_TRUE(results[k].exited(0))
		    << f.command << ": " << results[k].status;
		EXPECT_TRUE(results[k].out == f.out) << f.command;
	}
	if (!installed("strace"))
		GTEST_SKIP() << not_installed("strace");
	const std::regex stack("mmap\\(NULL, ([0-9]+), [^\n]*MAP_STACK");
	for (const auto &f : forms) {
		Result r = shell_in(dir,
		                    "ulimit -s 20\nstrace -f -qq -e trace=mmap "
		                    "-o trace.txt " +
		                        f.command + " > /dev/null",
		                    30);
		ASSERT_TRUE(r.exited(0)) << f.command << r.err;
		std::string trace = read_file(dir / "trace.txt");
		size_t stacks = 0;
		for (std::sregex_iterator m(trace.begin(), trace.end(), stack),
		     end;
		     m != end; ++m, stacks++)
			EXPECT_GE(std::stoll((*m)[1]), 8LL << 20) << f.command;
		// Without the model, only the search of a pipe starts threads.
		if (SEED_MODEL) {
			EXPECT_GE(stacks, 2u) << f.command;
		}
	}
}

} // namespace
