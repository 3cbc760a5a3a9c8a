// A list line read apart from its check, at every bound of its fields, and
// the lines that listings write read back as the names they list.
#include "base/names.h"
#include "lists/list-line.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace doubling_chain::base;
using namespace doubling_chain::lists;

namespace
{

using namespace std::string_literals;

struct Fields {
	std::string line;
	bool taken;
	uint32_t second = 0;
	int n = 0, k = 1, p = 1;
	std::string name = "";
};

// The rows of FieldsAtTheirBounds, each a test; the test of listings
// shares its fixture.
class ListLines : public testing::TestWithParam<Fields>
{
};

const Fields fields[] = {
    {"1797595200 1000 a.txt", true, 1797595200, 1000, 1, 1, "a.txt"},
    {"0 0 a", true, 0, 0, 1, 1, "a"},
    {"4294967295 2147483647 a", true, 4294967295u, 2147483647, 1, 1, "a"},
    {"4294967296 10 a", false},
    {"5 2147483648 a", false},
    {"18446744073709551616 10 a", false},
    {"+5 10 a", false},
    {"5 -10 a", false},
    {" 5 10 a", false},
    {"5  a.txt", false},
    {"5 10", false},
    {"5 10 ", false},
    {"", false},
    {"x 10 a", false},
    // The rest of the line is the name, spaces and all.
    {"5 10 with  space ", true, 5, 10, 1, 1, "with  space "},
    {"5 10 a#b.txt", true, 5, 10, 1, 1, "a#b.txt"},
    // A part: digits, one slash, digits, and a space.
    {"5 1000 2/3 part.txt", true, 5, 1000, 2, 3, "part.txt"},
    {"5 1000 1/1 p", true, 5, 1000, 1, 1, "p"},
    {"5 1000 2147483647/2147483647 p", true, 5, 1000, 2147483647, 2147483647,
     "p"},
    {"5 1000 1/2147483648 p", false},
    {"5 1000 0/3 p", false},
    {"5 1000 4/3 p", false},
    {"5 1000 3/3 ", false},
    // Not a part field, so the start of a name.
    {"5 10 1/2/3 x.txt", true, 5, 10, 1, 1, "1/2/3 x.txt"},
    {"5 10 5/ x.txt", true, 5, 10, 1, 1, "5/ x.txt"},
    {"5 10 /5 x.txt", true, 5, 10, 1, 1, "/5 x.txt"},
    {"5 10 / x.txt", true, 5, 10, 1, 1, "/ x.txt"},
    {"5 10 1/2", true, 5, 10, 1, 1, "1/2"},
    {"5 10 123 x.txt", true, 5, 10, 1, 1, "123 x.txt"},
    {"5 10 ./1/2 x.txt", true, 5, 10, 1, 1, "./1/2 x.txt"},
    // Escapes: \\, \n and \r, only on a line led by a backslash.
    {"\\5 10 new\\nline", true, 5, 10, 1, 1, "new\nline"},
    {"\\5 10 2/3 back\\\\slash\\r", true, 5, 10, 2, 3, "back\\slash\r"},
    {"5 10 new\\nline", true, 5, 10, 1, 1, "new\\nline"},
    {"\\5 10 bad\\q", false},
    {"\\5 10 bad\\", false},
    {"\\", false},
    // No name holds a NUL.
    {"5 10 a\0b"s, false},
    {"5 10\0 a"s, false},
};

TEST_P(ListLines, FieldsAtTheirBounds)
{
	const Fields &c = GetParam();
	std::optional<ListLine> l = parse_list_line(c.line);
	ASSERT_EQ(l.has_value(), c.taken) << c.line;
	if (!l)
		return;
	EXPECT_EQ(l->second, c.second) << c.line;
	EXPECT_EQ(l->part.n, c.n) << c.line;
	EXPECT_EQ(l->part.k, c.k) << c.line;
	EXPECT_EQ(l->part.p, c.p) << c.line;
	EXPECT_EQ(l->whole, c.k == 1 && c.p == 1 &&
	                        c.line.find(" 1/1 ") == std::string::npos)
	    << c.line;
	EXPECT_EQ(l->name, c.name) << c.line;
	// A whole graph's name never starts as a part: that would be one.
	if (l->whole) {
		EXPECT_FALSE(starts_as_part(l->name)) << c.line;
	}
}

INSTANTIATE_TEST_SUITE_P(, ListLines, testing::ValuesIn(fields),
                         [](const testing::TestParamInfo<Fields> &info) {
	                         return spelled(info.param.line);
                         });

// Whatever a name holds, the line a listing writes of it is read back as
// that name, and a list line's own part as its part.
TEST_F(ListLines, ListingsReadBack)
{
	for (std::string name :
	     {"a.txt", "with space", "1/2 x.txt", "12/34 y", "5/ x", "/5 x",
	      "new\nline", "cr\rname", "back\\slash", "\\n", "2/3 \\", "#"}) {
		std::string listed = (starts_as_part(name) ? "./" : "") + name;
		std::string line = (needs_escape(name) ? "\\" : "") + "7 10 "s +
		                   escaped(listed);
		std::optional<ListLine> l = parse_list_line(line);
		ASSERT_TRUE(l) << line;
		EXPECT_TRUE(l->whole) << line;
		EXPECT_EQ(l->name, listed) << line;
		EXPECT_EQ(unescaped(escaped(name)), name) << name;
	}
}

} // namespace
