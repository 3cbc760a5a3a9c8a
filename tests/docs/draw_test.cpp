// Redrawing the picture never spoils it.
#include "support/driver.h"

#include <gtest/gtest.h>

namespace
{

// A stand-in for dot keeps Graphviz out of the tests: what matters is that
// a failed step leaves the old drawing, and no stray file, behind.
TEST(Draw, ReplacesTheDrawingOnlyWhenEveryStepWorked)
{
	Scratch dir;
	std::string svg = dir / "doubling-chain-10.svg";
	ASSERT_TRUE(shell("cp " + quote(PROJECT_DIR "/doc/draw") + " " +
	                  quote(dir.path) + " && echo old >" + quote(svg))
	                .exited(0));
	// The program as given, with path put first on PATH, and dot a shell
	// function: scratch space may be mounted noexec.
	auto draw = [&](const std::string &prog, const std::string &dot,
	                const std::string &path = "") {
		return shell("dot() { " + dot + "; }\nexport -f dot\nPATH=" +
		             path + "\"$PATH\" bash " + quote(dir / "draw") +
		             " " + quote(prog));
	};
	auto listing = [&] { return shell("ls -A " + quote(dir.path)).out; };
	const char *copy = "cat \"$2\""; // dot -Tsvg FILE
	const struct {
		const char *prog, *dot;
	} failing[] = {
	    {"/nonexistent/doubling-chain", copy},
	    {"no-such-command-anywhere", copy},
	    {"/bin/false", copy},
	    {"/bin/true", copy}, // succeeds but draws no edges
	    {DOUBLING_CHAIN, "return 1"},
	    {DOUBLING_CHAIN, "return 0"}, // succeeds but writes nothing
	};
	for (auto &c : failing) {
		Result r = draw(c.prog, c.dot);
		EXPECT_TRUE(r.exited(1)) << c.prog << " " << c.dot;
		EXPECT_EQ(r.err.rfind("doc/draw: ", 0), 0u) << r.err;
		EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
		EXPECT_EQ(read_file(svg), "old\n") << c.prog << " " << c.dot;
		EXPECT_EQ(listing(), "doubling-chain-10.svg\ndraw\n");
	}

	// By path, and by command name as found on PATH.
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
