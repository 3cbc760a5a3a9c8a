// doubling-chain-seed --make of operands and options that are not plain
// decimal numbers in range, or too few or too many.
#include "support/case_name.h"
#include "support/seed_fixtures.h"

#include <gtest/gtest.h>

namespace
{

struct Operands {
	std::vector<std::string> args;
	std::string says;
};

class MakeOperands : public testing::TestWithParam<Operands>
{
};

std::vector<Operands>
operands()
{
	const std::string part = "--part must be K/P with K from 1 to P and P "
	                         "from 1 to 2147483647, not ",
	                  second = "SECOND must be a whole number from 0 to "
	                           "4294967295, not ",
	                  count = "N must be a whole number from 0 to "
	                          "2147483647, not ",
	                  format = "--format must be one of text, wel, wel0, "
	                           "bin, mtx, dimacs, metis, not ";
	return {
	    {{"-m"}, "--make needs SECOND and N"},
	    {{"-m", "5"}, "--make needs SECOND and N"},
	    {{"-m", "5", "10", "7"}, "extra operand \"7\""},
	    {{"-m", "4294967296", "10"}, second + "\"4294967296\""},
	    // 2^64 - 1, and 2^64, past what 64 bits hold.
	    {{"-m", "18446744073709551615", "10"},
	     second + "\"18446744073709551615\""},
	    {{"-m", "18446744073709551616", "10"},
	     second + "\"18446744073709551616\""},
	    {{"-m", "99999999999999999999999", "10"},
	     second + "\"99999999999999999999999\""},
	    {{"-m", "--", "-1", "10"}, second + "\"-1\""},
	    // After --make, a negative number is an operand, not options.
	    {{"-m", "-1", "10"}, second + "\"-1\""},
	    {{"--make", "5", "-5"}, count + "\"-5\""},
	    {{"--make", "-0", "10"}, second + "\"-0\""},
	    {{"--make", "5", "-0"}, count + "\"-0\""},
	    {{"-m", "+5", "10"}, second + "\"+5\""},
	    {{"-m", " 5", "10"}, second + "\" 5\""},
	    {{"-m", "", "10"}, second + "\"\""},
	    {{"-m", "5", "2147483648"}, count + "\"2147483648\""},
	    {{"-m", "5", "10 "}, count + "\"10 \""},
	    {{"-m", "5", "1e3"}, count + "\"1e3\""},
	    {{"-m", "5", "0x10"}, count + "\"0x10\""},
	    {{"-m", "5", "12abc"}, count + "\"12abc\""},
	    // A part K/P: K from 1 to P, P up to 2147483647, in plain digits.
	    {{"-m", "5", "10", "--part", "0/4"}, part + "\"0/4\""},
	    {{"-m", "5", "10", "--part", "5/4"}, part + "\"5/4\""},
	    {{"-m", "5", "10", "--part", "0/0"}, part + "\"0/0\""},
	    {{"-m", "5", "10", "--part", "1/0"}, part + "\"1/0\""},
	    {{"-m", "5", "10", "--part", "+1/4"}, part + "\"+1/4\""},
	    {{"-m", "5", "10", "--part", "1/+4"}, part + "\"1/+4\""},
	    {{"-m", "5", "10", "--part", "-1/4"}, part + "\"-1/4\""},
	    {{"-m", "5", "10", "--part", " 1/4"}, part + "\" 1/4\""},
	    {{"-m", "5", "10", "--part", "1/"}, part + "\"1/\""},
	    {{"-m", "5", "10", "--part", "/4"}, part + "\"/4\""},
	    {{"-m", "5", "10", "--part", "14"}, part + "\"14\""},
	    {{"-m", "5", "10", "--part", "1/4/4"}, part + "\"1/4/4\""},
	    {{"-m", "5", "10", "--part", ""}, part + "\"\""},
	    {{"-m", "5", "10", "--part", "1/2147483648"},
	     part + "\"1/2147483648\""},
	    {{"-m", "5", "10", "--part", "2147483648/2147483648"},
	     part + "\"2147483648/2147483648\""},
	    {{"-m", "5", "10", "--part", "1\n/4"}, part + "\"1\\n/4\""},
	    // A format by its whole name, as it is spelled.
	    {{"-m", "5", "10", "--format", "met"}, format + "\"met\""},
	    {{"-m", "5", "10", "--format", "metisx"}, format + "\"metisx\""},
	    {{"-m", "5", "10", "--format", "METIS"}, format + "\"METIS\""},
	    {{"-m", "5", "10", "--format", ""}, format + "\"\""},
	};
}

// Operands and options that are not plain decimal numbers in range, or too
// few or too many: status 2, nothing written, one line that names what is
// wrong.
TEST_P(MakeOperands, BadOperandsExitTwo)
{
	const Operands &c = GetParam();
	Result r = seed(c.args);
	EXPECT_TRUE(r.exited(2)) << c.says << " " << r.err;
	EXPECT_EQ(r.out, "") << c.says;
	EXPECT_EQ(r.err, "doubling-chain-seed: " + c.says + "\n");
}

INSTANTIATE_TEST_SUITE_P(, MakeOperands, testing::ValuesIn(operands()),
                         [](const testing::TestParamInfo<Operands> &info) {
	                         std::string name;
	                         for (const std::string &a : info.param.args)
		                         name += (name.empty() ? "" : "_") +
		                                 spelled(a);
	                         return name;
                         });

} // namespace
