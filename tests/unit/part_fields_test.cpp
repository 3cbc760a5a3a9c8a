// The part field of the command line and of lists, K/P, held to its bounds
// directly.
#include "lists/fields.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace doubling_chain::lists;

namespace
{

// Gives part_field one text a row and compares the outcome with the row: taken or refused, and
// both numbers when taken.
struct Field {
	const char *text;
	bool taken;
	int k = 0, p = 0;
};

class PartFields : public testing::TestWithParam<Field>
{
};

// 2147483648/2147483648 keeps k within p, so its refusal has to come from the bound of 2147483647
// on the numbers themselves.
const Field fields[] = {
    {"1/1", true, 1, 1},
    {"3/4", true, 3, 4},
    {"2147483647/2147483647", true, 2147483647, 2147483647},
    {"1/2147483648", false},
    {"2147483648/2147483648", false},
    {"0/4", false},
    {"5/4", false},
    {"1/0", false},
    {"1/", false},
    {"/4", false},
    {"14", false},
    {"1/4/4", false},
    {"+1/4", false},
    {"1/+4", false},
    {"", false},
};

TEST_P(PartFields, AtTheirBounds)
{
	const Field &c = GetParam();
	std::optional<PartField> f = part_field(c.text);
	// A mismatch ends the row here; a row rightly refused has no value to read, so its k and p are
	// not compared.
	ASSERT_EQ(f.has_value(), c.taken) << c.text;
	if (f) {
		EXPECT_EQ(f->k, c.k) << c.text;
		EXPECT_EQ(f->p, c.p) << c.text;
	}
}

INSTANTIATE_TEST_SUITE_P(, PartFields, testing::ValuesIn(fields),
                         [](const testing::TestParamInfo<Field> &info) {
	                         return spelled(info.param.text);
                         });

} // namespace
