// The manual pages render cleanly, within 80 columns, with the version in
// their footers.
#include "support/case_name.h"
#include "support/driver.h"

#include <gtest/gtest.h>

namespace
{

// Each row pairs a manual page with the section headings it must show, and becomes a test of its
// own. The test renders the page through man with warnings on, then holds standard error, the
// headings, the line widths and the last line to what a reader should see.
struct Page {
	const char *page;
	std::vector<std::string> sections;
};

class Manual : public testing::TestWithParam<Page>
{
};

const Page pages[] = {
    {GENERATOR_PAGE,
     {"NAME", "SYNOPSIS", "DESCRIPTION", "OUTPUT FORMAT", "EXIT STATUS",
      "EXAMPLES", "NOTES"}},
    {SEED_PAGE,
     {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "OUTPUT", "EXIT STATUS",
      "DIAGNOSTICS", "EXAMPLES"}},
    {PARTS_PAGE, {"NAME", "DESCRIPTION", "SEE ALSO"}},
    {LIBRARY_PAGE,
     {"NAME", "LIBRARY", "SYNOPSIS", "DESCRIPTION", "ERRORS", "NOTES", "PYTHON",
      "EXAMPLES", "SEE ALSO"}},
};

TEST_P(Manual, RendersWithoutWarningsWithinEightyColumns)
{
	if (!installed("man"))
		GTEST_SKIP() << not_installed("man");
	const Page &p = GetParam();
	Result r = shell(man_command(p.page, true));
	EXPECT_TRUE(r.exited(0)) << p.page;
	EXPECT_EQ(r.err, "") << p.page;
	// The line feeds on both sides make a heading count only as a whole, unindented line, not as a
	// word in running text.
	for (const std::string &section : p.sections)
		EXPECT_NE(r.out.find("\n" + section + "\n"), std::string::npos)
		    << p.page << " " << section;
	for (const std::string &l : lines(r.out))
		EXPECT_LE(l.size(), 80u) << p.page << ": " << l;
	// The footer names the version, as --version does.
	std::vector<std::string> v = lines(r.out);
	// Calling back() on an empty vector is undefined, so a page that renders to nothing ends the
	// test here.
	ASSERT_FALSE(v.empty());
	// The space after the version keeps a longer one that starts the same from matching.
	EXPECT_EQ(v.back().rfind("doubling-chain " EXPECTED_VERSION " ", 0), 0u)
	    << p.page << ": " << v.back();
}

INSTANTIATE_TEST_SUITE_P(, Manual, testing::ValuesIn(pages),
                         [](const testing::TestParamInfo<Page> &info) {
	                         std::string page = info.param.page;
	                         return case_name(
	                             page.substr(page.rfind('/') + 1));
                         });

} // namespace
