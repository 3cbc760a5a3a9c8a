// Sizes on the status line as people read them, at each unit's bound.
#include "status-line.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace doubling_chain;

namespace
{

// Checks the text size_text gives for byte counts on both sides of a change of unit, one test a
// row.
struct Size {
	double bytes;
	const char *text;
};

class StatusLine : public testing::TestWithParam<Size>
{
};

// The unit follows the rounded figure: 999950 would round to 1000.0 kB, so it must already read
// 1.0 MB. Past PB the number just grows.
const Size sizes[] = {
    {0, "0 B"},          {999, "999 B"},
    {1000, "1.0 kB"},    {999949, "999.9 kB"},
    {999950, "1.0 MB"},  {1000000, "1.0 MB"},
    {1100000, "1.1 MB"}, {1.73e12, "1.7 TB"},
    {2.5e15, "2.5 PB"},  {2.5e18, "2500.0 PB"},
};

TEST_P(StatusLine, SizesAsPeopleReadThem)
{
	const Size &c = GetParam();
	EXPECT_EQ(seed_tool::size_text(c.bytes), c.text) << c.bytes;
}

INSTANTIATE_TEST_SUITE_P(, StatusLine, testing::ValuesIn(sizes),
                         [](const testing::TestParamInfo<Size> &info) {
	                         // The cast drops the decimal point that to_string writes for a
	                         // double, which googletest does not accept in a test name.
	                         return std::to_string((unsigned long long)
	                                                   info.param.bytes) +
	                                "_bytes";
                         });

} // namespace
