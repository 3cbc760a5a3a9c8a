// Sizes on the status line as people read them, at each unit's bound.
#include "status-line.h"

#include <gtest/gtest.h>

using namespace doubling_chain;

namespace
{

TEST(StatusLine, SizesAsPeopleReadThem)
{
	const struct {
		double bytes;
		const char *text;
	} cases[] = {
	    {0, "0 B"},          {999, "999 B"},
	    {1000, "1.0 kB"},    {999949, "999.9 kB"},
	    {999950, "1.0 MB"},  {1000000, "1.0 MB"},
	    {1100000, "1.1 MB"}, {1.73e12, "1.7 TB"},
	    {2.5e15, "2.5 PB"},  {2.5e18, "2500.0 PB"},
	};
	for (auto &c : cases)
		EXPECT_EQ(seed_tool::size_text(c.bytes), c.text) << c.bytes;
}

} // namespace
