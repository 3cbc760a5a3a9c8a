// doubling-chain-seed --make writes the graph of a given second again,
// byte for byte what the generator writes in that second.
#include "support/seed_fixtures.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sched.h>

namespace
{

// Byte for byte what the generator writes when its clock is pinned to the
// second, for seconds where glibc's seeding changes course and one of
// today, and for counts from the empty graph to one of many blocks. The
// clock is pinned by libfaketime preloaded, not by the faketime command,
// which stops when a semaphore of its process's number is left in
// /dev/shm by one that died; no-sem, or FAKETIME_DISABLE_SHM where
// libfaketime knows it, keeps libfaketime from making one of its own.
TEST(Make, WritesWhatThePinnedGeneratorWrites)
{
	if (!std::filesystem::exists(LIBFAKETIME))
		GTEST_SKIP() << "libfaketime.so.1 is not installed (Debian "
		                "package libfaketime): the generator is "
		                "pinned with it";
	const std::string pin = user_env() + "TZ=UTC " +
	                        preloaded({NO_SEM, LIBFAKETIME}) +
	                        "FAKETIME_DISABLE_SHM=1";
	const unsigned today = unsigned(time(nullptr)) - 3600;
	for (unsigned second :
	     {0u, 1u, 2147483647u, 2147483648u, 4294967295u, today}) {
		for (long long n : {0, 1, 2, 3, 10, 1000, 65537}) {
			std::string s = std::to_string(second),
			            count = std::to_string(n);
			// The time worked out first: the preloads would reach
			// date too.
			Result pinned = shell(
			    "t=\"$(date -u -d @" + s + " '+%F %T')\"\n" + pin +
			    " FAKETIME=\"$t\" doubling-chain " + count);
			ASSERT_TRUE(pinned.exited(0)) << s << " " << pinned.err;
			EXPECT_EQ(pinned.err, "") << s;
			EXPECT_EQ(
			    first_difference(pinned.out, expected(n, second)),
			    "")
			    << s << " " << n;
			// On every CPU; in one thread, the generator's own
			// loop; and in four whatever the CPUs.
			for (std::string jobs : {"", "-j1", "-j4"}) {
				std::vector<std::string> args = {"--make", s,
				                                 count};
				if (!jobs.empty())
					args.insert(args.begin(), jobs);
				expect_run(seed(args), 0, pinned.out, "",
				           s + " " + count + " " + jobs);
			}
		}
	}
}

// A graph of a million vertices in four parts made at once, against the
// whole in one thread.
TEST(Make, PartsOfAMillionVertices)
{
	Scratch dir;
	const std::string tool = quote(DOUBLING_CHAIN_SEED);
	Result r =
	    shell("cd " + quote(dir.path) + "\nfor k in 1 2 3 4; do\n" + tool +
	              " --make 1797595200 1000000 --part $k/4 > "
	              "part-$k &\ndone\nwait\n" +
	              "cat part-1 part-2 part-3 part-4 | cmp - <(" + tool +
	              " -j1 --make 1797595200 1000000) && echo same",
	          120);
	expect_run(r, 0, "same\n", "");
}

// A rand() preloaded in the place of glibc's, in both programs, that the
// model does not fit: --make writes the graph the generator wrote under
// it, its second told by the seed tool, in ten parts, each from the C
// library's own values. One is another generator altogether, one glibc's
// with every value after the first changed, and one with its value at
// place 1000 alone changed, where part 2/10 on 1000 vertices starts.
TEST(Make, PartsOfAnotherRand)
{
	for (std::string lib : {OTHER_RAND, FLIP_RAND, LATE_RAND}) {
		const std::string other = preloaded({lib});
		Scratch dir;
		Result r = shell_in(
		    dir, other + "doubling-chain 1000 > g.txt\n" + "second=$(" +
		             other +
		             "doubling-chain-seed g.txt | cut -d ' ' -f 1)\n" +
		             "for k in $(seq 10); do\n" + other +
		             "doubling-chain-seed --make \"$second\" 1000 "
		             "--part $k/10\ndone | cmp - g.txt && echo same");
		expect_run(r, 0, "same\n", "", lib);
	}
}

// Under such a rand(), whose one state the process shares, METIS's
// lines, each of edges from sources far apart, cannot be drawn: status 2
// and why, and not even the header.
TEST(Make, MetisRefusedUnderAnotherRand)
{
	Scratch dir;
	Result r = shell_in(dir, preloaded({OTHER_RAND}) +
	                             "doubling-chain-seed --make 1797595200 10 "
	                             "--format metis");
	expect_run(r, 2, "",
	           "doubling-chain-seed: --format metis draws a vertex's edges "
	           "from places far apart in a run, which this C library's "
	           "rand() cannot do at once\n");
}

// Four threads run ahead of a reader held up as far as their slots go,
// and wait there for the chunks before to go out: once it reads, the graph
// comes whole and in order. It answers at once, so a run whose threads
// never wake fails within its limit.
TEST(Make, ThreadsWaitForAReaderHeldUp)
{
	Invocation opt = seed_invocation(
	    {"-j4", "--make", "1797595200", "65537"}, "/dev/null", 10);
	opt.read_after = 0.3;
	expect_run(run(opt), 0, expected(65537, fixture_second), "");
}

// As many threads as -j asks, up to one a CPU, counted once a reader
// held up has stopped them all; one alone without the model.
TEST(Make, RunsTheThreadsThatJobsAsk)
{
	cpu_set_t set;
	ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
	const int cpus = CPU_COUNT(&set);
	std::string want;
	for (int jobs : {1, 2, 4, 1024})
		want += std::to_string(SEED_MODEL && jobs > 1
		                           ? 1 + std::min(jobs, cpus)
		                           : 1) +
		        "\n";
	Scratch dir;
	Result r = shell_in(
	    dir, "mkfifo f\nfor j in 1 2 4 1024; do\n" +
	             quote(DOUBLING_CHAIN_SEED) +
	             " -j$j --make 1797595200 300000 > f &\nexec 3< f\n"
	             "head -c 1 <&3 > /dev/null\n"
	             "for t in $(seq 500); do\n"
	             "[ \"$(cut -d ' ' -f 3 /proc/$!/task/*/stat | sort -u)\" "
	             "= S ] && break\nsleep 0.01\ndone\n"
	             "ls /proc/$!/task | wc -l\n"
	             "cat <&3 > /dev/null\nexec 3<&-\nwait $!\ndone");
	expect_run(r, 0, want, "");
}

// The ends of the largest graph, each by a part of its own: source 1's 31
// lines against the C library's own rand(), and the last line against the
// last of a part that jumps three lines earlier and draws on from there.
TEST(Make, TheEndsOfTheLargestGraph)
{
	if (!SEED_MODEL)
		GTEST_SKIP() << "built without the model, the tool reaches the "
		                "last line by drawing every value before it";
	const std::string n = "2147483647";
	Result first = seed({"--make", "1797595200", n, "--part", "1/" + n});
	expect_run(first, 0, expected(2147483647, 1797595200u, 31), "");
	Result last =
	    seed({"--make", "1797595200", n, "--part", "2147483646/" + n});
	ASSERT_TRUE(last.exited(0)) << last.err;
	ASSERT_EQ(last.out.rfind("v2147483646 v2147483647 ", 0), 0u)
	    << last.out;
	// Sources 2147483644 to 2147483646: five lines.
	Result three =
	    seed({"--make", "1797595200", n, "--part", "536870912/536870912"});
	ASSERT_TRUE(three.exited(0)) << three.err;
	std::vector<std::string> v = lines(three.out);
	ASSERT_EQ(v.size(), 5u) << three.out;
	EXPECT_EQ(v[0].rfind("v2147483644 v2147483645 ", 0), 0u) << three.out;
	EXPECT_EQ(v.back() + "\n", last.out);
	// The last part there is, source 2147483647's, which has no line.
	expect_run(seed({"--make", "1797595200", n, "--part", n + "/" + n}), 0,
	           "", "");
}

// The short option, the operands after "--", leading zeros.
TEST(Make, SpellingsOfTheSameGraph)
{
	const std::string want = expected(100, 1797595200u);
	for (const std::vector<std::string> &args :
	     std::vector<std::vector<std::string>>{
	         {"-m", "1797595200", "100"},
	         {"--make", "--", "1797595200", "100"},
	         {"1797595200", "--make", "0100"}}) {
		Result r = seed(args);
		EXPECT_TRUE(r.exited(0)) << args[0] << " " << r.err;
		EXPECT_EQ(first_difference(r.out, want), "") << args[0];
	}
}

// What --make writes, the seed tool tells again, from a pipe.
TEST(Make, RoundTripThroughThePipe)
{
	const unsigned second = unsigned(time(nullptr)) - 7200;
	for (long long n : {4, 1000, 65537}) {
		std::string s = std::to_string(second),
		            count = std::to_string(n);
		Result r =
		    shell(quote(DOUBLING_CHAIN_SEED) + " --make " + s + " " +
		          count + " | " + quote(DOUBLING_CHAIN_SEED));
		EXPECT_TRUE(r.exited(0)) << n << " " << r.err;
		EXPECT_EQ(r.out, s + " " + count + "\n");
		EXPECT_EQ(r.err, "");
	}
}

// The largest operands are taken: the graph on 2147483647 vertices starts
// as every graph does, and its reader hangs up.
TEST(Make, TakesTheLargestOperands)
{
	Invocation opt;
	opt.program = DOUBLING_CHAIN_SEED;
	opt.args = {"--make", "4294967295", "2147483647"};
	opt.close_after = 100;
	Result r = run(opt);
	EXPECT_TRUE(r.killed_by(SIGPIPE)) << r.status << " " << r.err;
	EXPECT_EQ(r.out, expected(2147483647, 4294967295u, 10).substr(0, 100));
}

} // namespace
