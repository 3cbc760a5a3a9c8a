// Counts past 2^30 step beyond the 32-bit range; counts past 2^31 - 1
// saturate. Read vertex 1's edges and the next line, then hang up: the
// program must end by SIGPIPE, as in any pipeline.
#include "support/driver.h"

#include <csignal>
#include <gtest/gtest.h>

namespace
{

struct Huge {
	const char *arg;
	long long n;
};

class OutputHuge : public testing::TestWithParam<Huge>
{
};

const Huge counts[] = {
    {"1073741824", 1073741824}, // 2^30: vertex 1 has 30 edges
    {"1073741825", 1073741825}, // 2^30 + 1: it has 31
    {"2147483647", 2147483647},
    {"2147483648", 2147483647}, // saturated
    {"4294967306", 2147483647}, // glibc's atoi would say 10
    {"99999999999999999999", 2147483647},
};

TEST_P(OutputHuge, HugeCountsStartRightAndEndOnHangUp)
{
	const Huge &c = GetParam();
	Invocation opt;
	opt.args = {c.arg};
	opt.close_after = 4096;
	std::string want;
	Result r = run_seeded(opt, c.n, &want, 32);
	EXPECT_TRUE(r.killed_by(SIGPIPE)) << c.arg << " " << r.status;
	EXPECT_EQ(r.err, "") << c.arg;
	EXPECT_EQ(r.out.substr(0, want.size()), want) << c.arg;
}

INSTANTIATE_TEST_SUITE_P(, OutputHuge, testing::ValuesIn(counts),
                         [](const testing::TestParamInfo<Huge> &info) {
	                         return std::string("n") + info.param.arg;
                         });

} // namespace
