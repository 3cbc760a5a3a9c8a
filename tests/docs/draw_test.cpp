// Redrawing the picture never spoils it.
#include "support/case_name.h"
#include "support/driver.h"

#include <gtest/gtest.h>

namespace
{

const char *copy = "cat \"$2\""; // dot -Tsvg FILE

// A step that fails: the program, or dot.
struct Failing {
	const char *prog, *dot;
};

// A stand-in for dot keeps Graphviz out of the tests: what matters is that
// a failed step leaves the old drawing, and no stray file, behind. Each
// test has doc/draw and an old drawing in a scratch folder of its own.
class Draw : public testing::TestWithParam<Failing>
{
      protected:
	Scratch dir;
	std::string svg = dir / "doubling-chain-10.svg";

	void SetUp() override
	{
		ASSERT_TRUE(shell("cp " + quote(PROJECT_DIR "/doc/draw") + " " +
		                  quote(dir.path) + " && echo old >" +
		                  quote(svg))
		                .exited(0));
	}

	// The program as given, with path put first on PATH, and dot a shell
	// function: scratch space may be mounted noexec.
	Result draw(const std::string &prog, const std::string &dot,
	            const std::string &path = "")
	{
		return shell("dot() { " + dot + "; }\nexport -f dot\nPATH=" +
		             path + "\"$PATH\" bash " + quote(dir / "draw") +
		             " " + quote(prog));
	}

	std::string listing()
	{
		return shell("ls -A " + quote(dir.path)).out;
	}
};

const Failing failing[] = {
    {"/nonexistent/doubling-chain", copy},
    {"no-such-command-anywhere", copy},
    {"/bin/false", copy},
    {"/bin/true", copy}, // succeeds but draws no edges
    {DOUBLING_CHAIN, "return 1"},
    {DOUBLING_CHAIN, "return 0"}, // succeeds but writes nothing
};

TEST_P(Draw, KeepsTheDrawingWhereAStepFails)
{
	const Failing &c = GetParam();
	Result r = draw(c.prog, c.dot);
	EXPECT_TRUE(r.exited(1)) << c.prog << " " << c.dot;
	EXPECT_EQ(r.err.rfind("doc/draw: ", 0), 0u) << r.err;
	EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
	EXPECT_EQ(read_file(svg), "old\n") << c.prog << " " << c.dot;
	EXPECT_EQ(listing(), "doubling-chain-10.svg\ndraw\n");
}

INSTANTIATE_TEST_SUITE_P(, Draw, testing::ValuesIn(failing),
                         [](const testing::TestParamInfo<Failing> &info) {
	                         const Failing &c = info.param;
	                         return (c.prog == std::string(DOUBLING_CHAIN)
	                                     ? "the_generator"
	                                     : case_name(c.prog)) +
	                                (std::string(c.dot) == copy
	                                     ? "_dot_copies"
	                                     : "_dot_" + case_name(c.dot));
                         });

// By path, and by command name as found on PATH.
TEST_F(Draw, ReplacesTheDrawingWhenEveryStepWorks)
{
	for (const char *prog : {DOUBLING_CHAIN, "doubling-chain"}) {
		Result r = draw(prog, copy, quote(bin_dir()) + ":");
		EXPECT_TRUE(r.exited(0)) << prog << r.err;
		std::string drawn = read_file(svg);
		EXPECT_NE(drawn.find("  1 -- 2 [label="), std::string::npos)
		    << drawn;
		EXPECT_NE(drawn.find("  9 -- 10 [label="), std::string::npos)
		    << drawn;
		EXPECT_EQ(listing(), "doubling-chain-10.svg\ndraw\n");
		write_file(svg, "old\n");
	}
}

} // namespace
