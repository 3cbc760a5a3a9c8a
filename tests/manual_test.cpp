// The manual pages render cleanly, installing puts them and the programs
// where man and the shell look for them, and redrawing the picture never
// spoils it.
#include "driver.h"

#include <gtest/gtest.h>

namespace
{

Result
render(const std::string &page)
{
	return shell("LC_ALL=C MANWIDTH=80 man --warnings -l " + quote(page));
}

TEST(Manual, RendersWithoutWarningsWithinEightyColumns)
{
	if (!installed("man"))
		GTEST_SKIP() << "man is not installed (Debian package man-db)";
	const struct {
		const char *page;
		std::vector<std::string> sections;
	} pages[] = {
	    {MANUAL,
	     {"NAME", "SYNOPSIS", "DESCRIPTION", "OUTPUT FORMAT", "EXIT STATUS",
	      "EXAMPLES", "NOTES"}},
	    {SEED_MANUAL,
	     {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "OUTPUT",
	      "EXIT STATUS", "DIAGNOSTICS", "EXAMPLES"}},
	};
	for (auto &p : pages) {
		Result r = render(p.page);
		EXPECT_TRUE(r.exited(0)) << p.page;
		EXPECT_EQ(r.err, "") << p.page;
		for (const std::string &section : p.sections)
			EXPECT_NE(r.out.find("\n" + section + "\n"),
			          std::string::npos)
			    << p.page << " " << section;
		for (const std::string &l : lines(r.out))
			EXPECT_LE(l.size(), 80u) << p.page << ": " << l;
		// The footer names the version, as --version does.
		std::vector<std::string> v = lines(r.out);
		ASSERT_FALSE(v.empty());
		EXPECT_EQ(v.back().rfind("doubling-chain " VERSION " ", 0), 0u)
		    << p.page << ": " << v.back();
	}
}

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
	std::string bin = DOUBLING_CHAIN;
	bin.erase(bin.rfind('/'));
	for (const char *prog : {DOUBLING_CHAIN, "doubling-chain"}) {
		Result r = draw(prog, copy, quote(bin) + ":");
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

TEST(Install, PutsProgramManualAndLicenceUnderThePrefix)
{
	Scratch prefix;
	Result r = shell(quote(CMAKE) + " --install " + quote(BUILD_DIR) +
	                 " --prefix " + quote(prefix.path));
	ASSERT_TRUE(r.exited(0)) << r.err;

	Options opt;
	opt.program = prefix / "bin/doubling-chain";
	opt.args = {"2"};
	Result ran = run(opt);
	EXPECT_TRUE(ran.exited(0));
	EXPECT_EQ(ran.out.rfind("v1 v2 ", 0), 0u);

	opt.program = prefix / "bin/doubling-chain-seed";
	opt.args = {"--version"};
	EXPECT_EQ(run(opt).out, "doubling-chain-seed " VERSION "\n");

	// The pages compressed, as Debian installs them.
	for (std::string page : {MANUAL, SEED_MANUAL}) {
		std::string name = page.substr(page.rfind('/') + 1);
		Result z =
		    shell("zcat " +
		          quote(prefix / ("share/man/man1/" + name + ".gz")));
		EXPECT_TRUE(z.exited(0)) << name << " " << z.err;
		EXPECT_EQ(z.out, read_file(page)) << name;
	}
	EXPECT_EQ(read_file(prefix / "share/doc/doubling-chain/LICENSE"),
	          read_file(PROJECT_DIR "/LICENSE"));
}

} // namespace
