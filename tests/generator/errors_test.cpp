// A failed write is the one error the program reports.
#include "support/case_name.h"
#include "support/driver.h"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>

namespace
{

std::string
message(int err)
{
	return std::string("doubling-chain: write error: ") + strerror(err) +
	       "\n";
}

// The kernel's signal for a write that cannot go on ends the program
// silently by default; ignored, the failed write is reported.
void
expect_signal_or_error(const Result &r, int sig, bool ignored, int err)
{
	if (ignored) {
		EXPECT_TRUE(r.exited(1)) << r.status;
		EXPECT_EQ(r.err, message(err));
	} else {
		EXPECT_TRUE(r.killed_by(sig)) << r.status;
		EXPECT_EQ(r.err, "");
	}
}

struct FailedWrite {
	const char *arg;
	const char *out_to;
	int err;
};

// The rows of FailedWriteSaysSoAndExitsOne, each a test; the suite's
// other tests share its fixture.
class Errors : public testing::TestWithParam<FailedWrite>
{
};

const FailedWrite writes[] = {
    {"10", "/dev/full", ENOSPC},      // fails only at the last flush
    {"1000000", "/dev/full", ENOSPC}, // fails mid-run
    // Must stop at the first failure, not generate for hours; the
    // driver's timeout only guards against a hang.
    {"2147483647", "/dev/full", ENOSPC},
    {"10", "-", EBADF},
    {"1000000", "-", EBADF},
};

TEST_P(Errors, FailedWriteSaysSoAndExitsOne)
{
	const FailedWrite &c = GetParam();
	Invocation opt;
	opt.args = {c.arg};
	opt.out_to = c.out_to;
	Result r = run(opt);
	EXPECT_TRUE(r.exited(1)) << c.arg << " " << c.out_to;
	EXPECT_EQ(r.err, message(c.err)) << c.arg << " " << c.out_to;
}

INSTANTIATE_TEST_SUITE_P(, Errors, testing::ValuesIn(writes),
                         [](const testing::TestParamInfo<FailedWrite> &info) {
	                         const FailedWrite &c = info.param;
	                         return "n" + std::string(c.arg) + "_into_" +
	                                (std::string(c.out_to) == "-"
	                                     ? "a_closed_descriptor"
	                                     : case_name(c.out_to));
                         });

TEST_F(Errors, EmptyGraphSucceedsWhereverOutputGoes)
{
	for (const char *arg : {"1", "0", "-3", "abc"})
		for (const char *out_to : {"/dev/full", "-"}) {
			Invocation opt;
			opt.args = {arg};
			opt.out_to = out_to;
			Result r = run(opt);
			EXPECT_TRUE(r.exited(0)) << arg << " " << out_to;
			EXPECT_EQ(r.err, "") << arg << " " << out_to;
		}
}

// A file size limit: everything up to the limit is there and correct.
TEST_F(Errors, FileSizeLimitKeepsEverythingBeforeIt)
{
	for (bool ignore : {false, true}) {
		Scratch dir;
		Invocation opt;
		opt.args = {"100000"};
		opt.out_to = dir / "out";
		opt.file_limit = 100000;
		opt.ignore_sigxfsz = ignore;
		std::string want;
		Result r = run_seeded(opt, 100000, &want);
		expect_signal_or_error(r, SIGXFSZ, ignore, EFBIG);
		EXPECT_EQ(r.out.size(), 100000u) << ignore;
		EXPECT_TRUE(want.compare(0, r.out.size(), r.out) == 0)
		    << ignore;
	}
}

// A reader that goes away: by default the program ends as pipelines expect.
TEST_F(Errors, ReaderHangsUp)
{
	for (bool ignore : {false, true}) {
		Invocation opt;
		opt.args = {"1000000"};
		opt.close_after = 100000;
		opt.ignore_sigpipe = ignore;
		std::string want;
		Result r = run_seeded(opt, 1000000, &want, 10000);
		expect_signal_or_error(r, SIGPIPE, ignore, EPIPE);
		EXPECT_EQ(r.out, want.substr(0, r.out.size()));
		EXPECT_EQ(r.out.size(), opt.close_after);
	}
}

} // namespace
