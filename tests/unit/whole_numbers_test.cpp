// The whole numbers of the command line and of lists, held to their
// bounds directly.
#include "lists/fields.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace doubling_chain::lists;

namespace
{

// Reads each text with whole_number under the row's own limit, which is itself allowed, and
// expects either the number or no value.
struct Number {
	const char *text;
	uint64_t most;
	// Empty where the text must be refused, so one comparison covers both the refusal and the
	// number.
	std::optional<uint64_t> value;
};

class WholeNumbers : public testing::TestWithParam<Number>
{
};

// 18446744073709551616 is one past UINT64_MAX and would wrap to 0 in 64 bits. The limit of 100
// leaves room for 1e1 read as ten, so only its form can refuse it.
const Number numbers[] = {
    {"0", 10, 0},
    {"10", 10, 10},
    {"11", 10, std::nullopt},
    {"18446744073709551615", UINT64_MAX, UINT64_MAX},
    {"18446744073709551616", UINT64_MAX, std::nullopt},
    {"", 10, std::nullopt},
    {"+1", 10, std::nullopt},
    {"-1", 10, std::nullopt},
    {" 1", 10, std::nullopt},
    {"1 ", 10, std::nullopt},
    {"0x1", 10, std::nullopt},
    {"1e1", 100, std::nullopt},
};

TEST_P(WholeNumbers, AtTheirBounds)
{
	const Number &c = GetParam();
	EXPECT_EQ(whole_number(c.text, c.most), c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(, WholeNumbers, testing::ValuesIn(numbers),
                         [](const testing::TestParamInfo<Number> &info) {
	                         return spelled(info.param.text) + "_most_" +
	                                std::to_string(info.param.most);
                         });

} // namespace
