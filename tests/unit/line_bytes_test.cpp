// The line feeds of a run counted in vector registers, against a count
// byte by byte, at every length around the lanes' bounds.
#include "chain/line-bytes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace doubling_chain;

namespace
{

TEST(LineBytes, CountsEveryLineFeed)
{
	// Line feeds at every place, so that each lane counts past 255, and
	// one in seven, so that each count is its own.
	for (char every : {'\n', '\0'}) {
		std::string text(3 * 255 * 16 + 40, every);
		for (size_t k = 0; k < text.size(); k += 7)
			text[k] = '\n';
		for (size_t len : {size_t(0), size_t(1), size_t(15), size_t(16),
		                   size_t(17), size_t(31), size_t(32),
		                   size_t(255 * 16 - 1), size_t(255 * 16),
		                   size_t(255 * 16 + 1), size_t(255 * 16 + 16),
		                   size_t(2 * 255 * 16 + 15), text.size()})
			for (size_t from : {size_t(0), size_t(3)}) {
				if (from + len > text.size())
					continue;
				const char *p = text.data() + from;
				EXPECT_EQ(chain::lines_in(p, len),
				          std::count(p, p + len, '\n'))
				    << len << " from " << from;
			}
	}
}

TEST(LineBytes, SameLineComparesEveryByte)
{
	for (std::string line :
	     {"v1 v2 5\n", "v12 v13 77\n", "v1000 v17384 562\n",
	      "v2147483646 v2147483647 999\n"})
		for (size_t k = 0; k < line.size(); k++) {
			std::string other = line;
			other[k] ^= 1;
			EXPECT_TRUE(chain::same_line(line.data(), line.data(),
			                             line.size()));
			EXPECT_FALSE(chain::same_line(line.data(), other.data(),
			                              line.size()))
			    << line << " at " << k;
		}
}

} // namespace
