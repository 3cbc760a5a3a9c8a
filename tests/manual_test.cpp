// The manual page renders cleanly, its examples run, installing puts it and
// the program where man and the shell look for them, and redrawing the
// picture never spoils it.
#include "driver.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

Result
sh(const std::string &command)
{
	Options opt;
	opt.program = "/bin/sh";
	opt.args = {"-c", command};
	return run(opt);
}

Result
render(const std::string &page)
{
	return sh("LC_ALL=C MANWIDTH=80 man --warnings -l '" + page + "'");
}

TEST(Manual, RendersWithoutWarnings)
{
	if (!installed("man"))
		GTEST_SKIP() << "man is not installed (Debian package man-db)";
	Result r = render(MANUAL);
	EXPECT_TRUE(r.exited(0));
	EXPECT_EQ(r.err, "");
	for (const char *section :
	     {"NAME", "SYNOPSIS", "DESCRIPTION", "OUTPUT FORMAT", "EXIT STATUS",
	      "EXAMPLES", "NOTES"})
		EXPECT_NE(r.out.find("\n" + std::string(section) + "\n"),
		          std::string::npos)
		    << section;
}

// Every "$ command" line under EXAMPLES, as a reader would type it, in a
// time zone far from UTC. An example with a pinned clock must print just
// what the page shows under it.
TEST(Manual, EveryExampleRuns)
{
	if (!installed("man"))
		GTEST_SKIP() << "man is not installed (Debian package man-db)";
	struct Example {
		std::string command, shown;
	};
	std::vector<Example> examples;
	bool in_examples = false, in_example = false;
	for (const std::string &l : lines(render(MANUAL).out)) {
		if (!l.empty() && l[0] != ' ')
			in_examples = l == "EXAMPLES";
		size_t at = l.find_first_not_of(' ');
		if (!in_examples || at == std::string::npos) {
			in_example = false;
		} else if (l.compare(at, 2, "$ ") == 0) {
			examples.push_back({l.substr(at + 2), ""});
			in_example = true;
		} else if (in_example) {
			examples.back().shown += l.substr(at) + "\n";
		}
	}
	ASSERT_GE(examples.size(), 5u);

	std::string dir = scratch_dir();
	ASSERT_NE(dir, "");
	bool faketime = installed("faketime");
	int not_run = 0;
	for (const Example &e : examples) {
		bool pinned = e.command.find("faketime") != std::string::npos;
		if (pinned && !faketime) {
			not_run++;
			continue;
		}
		Result r = sh("cd " + dir + " && " + user_env() + e.command);
		EXPECT_TRUE(r.exited(0)) << e.command << "\n" << r.err;
		EXPECT_EQ(r.err, "") << e.command;
		if (pinned) {
			EXPECT_EQ(r.out, e.shown) << e.command;
		} else if (e.command.find('>') == std::string::npos) {
			EXPECT_NE(r.out, "") << e.command; // not sent to a file
		}
	}
	sh("rm -rf " + dir);
	if (not_run > 0)
		GTEST_SKIP() << "faketime is not installed (Debian package "
		                "faketime): "
		             << not_run << " pinned example(s) not run";
}

// A stand-in for dot keeps Graphviz out of the tests: what matters is that
// a failed step leaves the old drawing, and no stray file, behind.
TEST(Draw, ReplacesTheDrawingOnlyWhenEveryStepWorked)
{
	std::string dir = scratch_dir();
	ASSERT_NE(dir, "");
	std::string svg = dir + "/doubling-chain-10.svg";
	ASSERT_TRUE(sh("cp " PROJECT_DIR "/doc/draw " + dir + " && mkdir " +
	               dir + "/bin && echo old >" + svg)
	                .exited(0));
	auto draw = [&](const std::string &prog, const std::string &dot) {
		sh("printf '#!/bin/sh\\n%s\\n' '" + dot + "' >" + dir +
		   "/bin/dot && chmod +x " + dir + "/bin/dot");
		return sh("PATH=" + dir + "/bin:$PATH " + dir + "/draw " +
		          prog);
	};
	const char *copy = "exec cat \"$2\""; // dot -Tsvg FILE
	const struct {
		const char *prog, *dot;
	} failing[] = {
	    {"/nonexistent/doubling-chain", copy},
	    {"/bin/false", copy},
	    {"/bin/true", copy}, // succeeds but draws no edges
	    {DOUBLING_CHAIN, "exit 1"},
	    {DOUBLING_CHAIN, "exit 0"}, // succeeds but writes nothing
	};
	for (auto &c : failing) {
		Result r = draw(c.prog, c.dot);
		EXPECT_TRUE(r.exited(1)) << c.prog << " " << c.dot;
		EXPECT_EQ(r.err.rfind("doc/draw: ", 0), 0u) << r.err;
		EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
		EXPECT_EQ(read_file(svg), "old\n") << c.prog << " " << c.dot;
		EXPECT_EQ(sh("ls -A " + dir).out,
		          "bin\ndoubling-chain-10.svg\ndraw\n");
	}

	Result r = draw(DOUBLING_CHAIN, copy);
	EXPECT_TRUE(r.exited(0)) << r.err;
	std::string drawn = read_file(svg);
	EXPECT_NE(drawn.find("  1 -- 2 [label="), std::string::npos) << drawn;
	EXPECT_NE(drawn.find("  9 -- 10 [label="), std::string::npos) << drawn;
	EXPECT_EQ(sh("ls -A " + dir).out, "bin\ndoubling-chain-10.svg\ndraw\n");
	sh("rm -rf " + dir);
}

TEST(Install, PutsProgramManualAndLicenceUnderThePrefix)
{
	std::string prefix = scratch_dir();
	ASSERT_NE(prefix, "");
	Result r = sh(std::string(CMAKE) +
	              " --install " BUILD_DIR " --prefix " + prefix);
	ASSERT_TRUE(r.exited(0)) << r.err;

	Options opt;
	opt.program = prefix + "/bin/doubling-chain";
	opt.args = {"2"};
	Result ran = run(opt);
	EXPECT_TRUE(ran.exited(0));
	EXPECT_EQ(ran.out.rfind("v1 v2 ", 0), 0u);

	std::string page = prefix + "/share/man/man1/doubling-chain.1";
	EXPECT_TRUE(sh("test -f " + page).exited(0));
	EXPECT_TRUE(sh("cmp " + prefix + "/share/doc/doubling-chain/LICENSE " +
	               PROJECT_DIR "/LICENSE")
	                .exited(0));
	if (installed("man")) {
		EXPECT_EQ(render(page).err, "");
	}
	sh("rm -rf " + prefix);
}

} // namespace
