// doubling-chain-seed --split refuses what is no split: its operands past
// their bounds, the options of other forms, and patterns that are not one
// %d and %%.
#include "support/case_name.h"
#include "support/seed_fixtures.h"

#include <gtest/gtest.h>

namespace
{

// Runs doubling-chain-seed --split once for each row and expects status 2, nothing on standard
// output and one exact message on standard error. refused() builds the rows, the instantiation
// makes each a test of its own, and the test body reads its row through GetParam().
struct Refused {
	// args is pasted into the command unquoted, so a row does its own shell quoting: '' passes an
	// empty pattern, and $'a\\n' reaches the shell as $'a\n', a real newline, which err expects
	// escaped again.
	std::string args, err;
};

class SeedSplitRefusals : public testing::TestWithParam<Refused>
{
};

std::vector<Refused>
refused()
{
	// tool comes first because the others are built from it; needs is a whole message, while p and
	// pattern stop where the refused value is quoted.
	const std::string tool = "doubling-chain-seed: ",
	                  needs = tool + "--split needs SECOND, N and P\n",
	                  p = tool + "P must be a whole number from 1 to "
	                             "2147483647, not ",
	                  pattern = tool + "PATTERN ";
	// The numbers lie one past a bound: 2147483648 is 2^31 and 4294967296 is 2^32. P refuses 0,
	// but N may be 0, so its low row is -1.
	return {
	    {"", needs},
	    {"5 10", needs},
	    {"5 10 3 part-%d x", tool + "extra operand \"x\"\n"},
	    {"5 10 0", p + "\"0\"\n"},
	    {"5 10 2147483648", p + "\"2147483648\"\n"},
	    {"5 10 -1", p + "\"-1\"\n"},
	    {"5 2147483648 3", tool + "N must be a whole number from 0 to "
	                              "2147483647, not \"2147483648\"\n"},
	    {"5 -1 3", tool + "N must be a whole number from 0 to "
	                      "2147483647, not \"-1\"\n"},
	    {"4294967296 10 3",
	     tool + "SECOND must be a whole number from 0 to 4294967295, not "
	            "\"4294967296\"\n"},
	    {"-j 2 5 10 3", tool + "-j is not for --split\n"},
	    {"-H 5 10 3", tool + "-H is not for --split\n"},
	    {"5 10 3 --part 1/3", tool + "--part is only for --make\n"},
	    {"-c 5 10 3",
	     tool + "--split and --check cannot be used together\n"},
	    {"-m 5 10 3",
	     tool + "--split and --make cannot be used together\n"},
	    {"--strict 5 10 3", tool + "--strict is only for --check\n"},
	    {"5 10 3 part", pattern + "\"part\" holds no %d for the part's "
	                              "number\n"},
	    {"5 10 3 ''", pattern + "\"\" holds no %d for the part's number\n"},
	    {"5 10 3 $'a\\n'",
	     pattern + "\"a\\n\" holds no %d for the part's number\n"},
	    {"5 10 3 %d-%d", pattern + "\"%d-%d\" holds more than one %d: one "
	                               "stands for the part's number\n"},
	    {"5 10 3 %d%", pattern + "\"%d%\" ends in a lone %: a percent "
	                             "sign is written %%\n"},
	    {"5 10 3 %5d", pattern + "\"%5d\" holds \"%5\": a % is followed "
	                             "by d, for the part's number, or by %, "
	                             "for a percent sign\n"},
	};
}

// Its operands at their bounds and past them, the options of other forms,
// and patterns that are not one %d and %%.
TEST_P(SeedSplitRefusals, RefusesWhatIsNoSplit)
{
	const Refused &c = GetParam();
	Scratch dir;
	expect_run(shell_in(dir, "doubling-chain-seed --split " + c.args), 2,
	           "", c.err, c.args);
}

INSTANTIATE_TEST_SUITE_P(, SeedSplitRefusals, testing::ValuesIn(refused()),
                         [](const testing::TestParamInfo<Refused> &info) {
	                         // GoogleTest needs distinct names of letters, digits and underscores,
	                         // so no two rows may have the same args.
	                         return spelled(info.param.args);
                         });

} // namespace
