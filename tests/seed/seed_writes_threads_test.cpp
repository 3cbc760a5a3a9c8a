// A failed write stops doubling-chain-seed --make in four threads, however
// the threads wait.
#include "support/case_name.h"
#include "support/seed_fixtures.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace
{

struct Stop {
	const char *what;
	bool nonblocking;
	double read_after;
	size_t close_after;
	int err;
};

class SeedWritesInThreads : public testing::TestWithParam<Stop>
{
};

const Stop stops[] = {
    {"a pipe that does not block", true, 0, 0, EAGAIN},
    {"a reader held up, then gone", false, 0.3, 100, EPIPE},
};

// --make in four threads stops at the first write that fails, whichever
// thread makes the chunk, and every thread that waits for a slot wakes to
// stop: what it wrote is the graph's from its start. A pipe that does not
// block fails once it is full; a reader held up while the slots fill, then
// gone, fails the write that the threads wait for.
TEST_P(SeedWritesInThreads, MakeInThreadsStopsAtAFailedWrite)
{
	const Stop &c = GetParam();
	// Each answers at once: a run that hangs fails within this.
	Invocation opt = seed_invocation(
	    {"-j4", "--make", "1797595200", "300000"}, "/dev/null", 10);
	opt.out_nonblocking = c.nonblocking;
	opt.read_after = c.read_after;
	opt.close_after = c.close_after;
	opt.ignore_sigpipe = true;
	Result r = run(opt);
	EXPECT_TRUE(r.exited(2))
	    << c.what << ": " << r.status << (r.timed_out ? ", timed out" : "");
	EXPECT_EQ(r.err, std::string("doubling-chain-seed: write error: ") +
	                     strerror(c.err) + "\n")
	    << c.what;
	const std::string want =
	    expected(300000, fixture_second,
	             std::count(r.out.begin(), r.out.end(), '\n') + 1);
	EXPECT_LT(r.out.size(), want.size()) << c.what;
	EXPECT_EQ(first_difference(r.out, want.substr(0, r.out.size())), "")
	    << c.what;
}

INSTANTIATE_TEST_SUITE_P(, SeedWritesInThreads, testing::ValuesIn(stops),
                         ByWhat());

} // namespace
