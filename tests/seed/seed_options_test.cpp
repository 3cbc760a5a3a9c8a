// doubling-chain-seed takes its options as Unix tools take them.
#include "support/case_name.h"
#include "support/seed_fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <set>

namespace
{

const std::string usage = "usage: doubling-chain-seed [-j JOBS] [-H] "
                          "[FILE]...\n"
                          "       doubling-chain-seed [-j JOBS] --check "
                          "[--quiet | --status] [--strict]\n"
                          "                           [LIST]...\n"
                          "       doubling-chain-seed [-j JOBS] --make "
                          "SECOND N [--part K/P]\n"
                          "                           [--format F]\n"
                          "       doubling-chain-seed --split SECOND N P "
                          "[PATTERN]\n"
                          "       doubling-chain-seed --help | "
                          "--version\n";
const std::string tool = "doubling-chain-seed: ";
const std::string jobs =
    tool + "-j must be a whole number from 1 to 1024, not ";

struct Option {
	std::string command;
	int status;
	std::string out_starts, err;
};

// The rows run in one scratch folder, made once for them, that holds a
// graph whose name starts with "-".
class SeedOptions : public testing::TestWithParam<Option>
{
      protected:
	static void SetUpTestSuite()
	{
		dir = std::make_unique<Scratch>();
		write_file(*dir / "-g.txt", expected(10, fixture_second));
	}
	static void TearDownTestSuite()
	{
		dir.reset();
	}
	static inline std::unique_ptr<Scratch> dir;
};

std::vector<Option>
options()
{
	return {
	    {"--help", 0, usage, ""},
	    {"-h", 0, usage, ""},
	    {"--version", 0, "doubling-chain-seed " EXPECTED_VERSION "\n", ""},
	    // --version has no short form.
	    {"-V", 2, "", tool + "invalid option -- 'V'\n" + usage},
	    {"--bogus", 2, "",
	     tool + "unrecognized option '--bogus'\n" + usage},
	    {"-x", 2, "", tool + "invalid option -- 'x'\n" + usage},
	    {"--make=5 10", 2, "",
	     tool + "option '--make' doesn't allow an argument\n" + usage},
	    {"-- -g.txt", 0, "1797595200 10\n", ""},
	    {"-g.txt", 2, "", tool + "invalid option -- 'g'\n" + usage},
	    // Outside --make and --split, a negative number is options.
	    {"-1", 2, "", tool + "invalid option -- '1'\n" + usage},
	    {"-c -1", 2, "", tool + "invalid option -- '1'\n" + usage},
	    {"- < -g.txt", 0, "1797595200 10\n", ""},
	    {"< -g.txt", 0, "1797595200 10\n", ""},
	    {"-- - < -g.txt", 0, "1797595200 10\n", ""},
	    {"-g.txt -g.txt", 2, "", tool + "invalid option -- 'g'\n" + usage},
	    {"-- -g.txt -g.txt", 0,
	     "1797595200 10 -g.txt\n1797595200 10 -g.txt\n", ""},
	    {"-c -m 5 10", 2, "",
	     tool + "--make and --check cannot be used together\n"},
	    {"-H -- -g.txt", 0, "1797595200 10 -g.txt\n", ""},
	    // -j: from 1 to 1024 threads, in plain digits.
	    {"-j 1024 -- -g.txt", 0, "1797595200 10\n", ""},
	    {"--jobs=1 -c /dev/null", 2, "",
	     tool + "/dev/null: no lines to check\n"},
	    {"-j 0 -m 5 10", 2, "", jobs + "\"0\"\n"},
	    {"-j 1025 -m 5 10", 2, "", jobs + "\"1025\"\n"},
	    {"-j +4 -m 5 10", 2, "", jobs + "\"+4\"\n"},
	    {"-j four -m 5 10", 2, "", jobs + "\"four\"\n"},
	    {"--jobs= -m 5 10", 2, "", jobs + "\"\"\n"},
	    // Options of one form given to another.
	    {"--quiet -- -g.txt", 2, "",
	     tool + "--quiet is only for --check\n"},
	    {"--status < -g.txt", 2, "",
	     tool + "--status is only for --check\n"},
	    {"--strict -m 5 10", 2, "",
	     tool + "--strict is only for --check\n"},
	    {"--quiet=1 -c", 2, "",
	     tool + "option '--quiet' doesn't allow an argument\n" + usage},
	    {"--part 1/4 g.txt", 2, "", tool + "--part is only for --make\n"},
	    {"-c --part 1/4", 2, "", tool + "--part is only for --make\n"},
	    {"--format mtx g.txt", 2, "",
	     tool + "--format is only for --make\n"},
	    {"-c --format=mtx", 2, "", tool + "--format is only for --make\n"},
	    // An operand in a message is escaped, as names are.
	    {"-m 5 $'1\\n0'", 2, "",
	     tool + "N must be a whole number from 0 to 2147483647, not "
	            "\"1\\n0\"\n"},
	};
}

// Help and version on standard output with status 0; a wrong option gets
// getopt's word and the usage on standard error, status 2; "--" lets a
// file's name start with "-".
TEST_P(SeedOptions, AsUnixToolsTakeThem)
{
	const Option &c = GetParam();
	// By its name on PATH, as getopt's messages name it so.
	const std::string in_dir =
	    user_env() + "cd " + quote(dir->path) + " && doubling-chain-seed ";
	Result r = shell(in_dir + c.command + " || exit $?");
	EXPECT_TRUE(r.exited(c.status)) << c.command << " " << r.err;
	EXPECT_EQ(r.out.substr(0, c.out_starts.size()), c.out_starts)
	    << c.command;
	if (c.out_starts.empty()) {
		EXPECT_EQ(r.out, "") << c.command;
	}
	EXPECT_EQ(r.err, c.err) << c.command;
}

INSTANTIATE_TEST_SUITE_P(, SeedOptions, testing::ValuesIn(options()),
                         [](const testing::TestParamInfo<Option> &info) {
	                         return spelled(info.param.command);
                         });

// The options as a text names them, each a match of option with its long
// name in the group long_at and its short form, if any, in short_at:
// "-c --check", or "--quiet" alone; each once, sorted.
std::vector<std::string>
named(const std::string &text, const std::regex &option, int long_at = 2,
      int short_at = 1)
{
	std::set<std::string> found;
	for (std::sregex_iterator m(text.begin(), text.end(), option), end;
	     m != end; ++m) {
		const auto &brief = (*m)[short_at];
		found.insert((brief.matched ? "-" + brief.str() + " " : "") +
		             "--" + (*m)[long_at].str());
	}
	return {found.begin(), found.end()};
}

// The help, the page's OPTIONS and the parser's table of long options,
// read from its source with the short options it gives getopt_long, name
// the same options, short and long forms alike.
TEST_F(SeedOptions, HelpPageAndParserNameTheSame)
{
	const std::string source =
	    read_file(PROJECT_DIR "/apps/doubling-chain-seed/options.cpp");
	const size_t from = source.find("const struct option options[] = {");
	ASSERT_NE(from, std::string::npos);
	const std::string table =
	    source.substr(from, source.find("};", from) - from);
	const std::vector<std::string> parser =
	    named(table,
	          std::regex("\\{\"([a-z-]+)\", \\w+, nullptr, "
	                     "(?:'([A-Za-z])'|\\w+)\\}"),
	          1, 2);
	ASSERT_FALSE(parser.empty());
	std::smatch shorts;
	ASSERT_TRUE(std::regex_search(
	    source, shorts,
	    std::regex("getopt_long\\([^\"]*\"\\+?([^\"]*)\"")));
	std::string letters;
	for (const std::string &o : parser)
		if (o[0] == '-' && o[1] != '-')
			letters += o[1];
	std::string given = shorts[1].str();
	given.erase(std::remove(given.begin(), given.end(), ':'), given.end());
	std::sort(letters.begin(), letters.end());
	std::sort(given.begin(), given.end());
	EXPECT_EQ(given, letters) << "getopt_long's short options";

	Result help = seed({"--help"});
	ASSERT_TRUE(help.exited(0));
	EXPECT_EQ(named(help.out, std::regex("\n  (?:-([A-Za-z]), |    )"
	                                     "--([a-z][a-z-]*)")),
	          parser)
	    << "--help";
	if (!installed("man"))
		GTEST_SKIP() << not_installed("man");
	Result page = shell(man_command(SEED_PAGE));
	ASSERT_TRUE(page.exited(0)) << page.err;
	const size_t at = page.out.find("\nOPTIONS\n");
	ASSERT_NE(at, std::string::npos);
	const std::string options =
	    page.out.substr(at, page.out.find("\nOUTPUT\n", at) - at);
	EXPECT_EQ(named(options, std::regex("\n       (?:-([A-Za-z]), )?"
	                                    "--([a-z][a-z-]*)")),
	          parser)
	    << "the page's OPTIONS";
}

} // namespace
