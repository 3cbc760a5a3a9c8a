// The README and the manual pages are held to their own words: every
// transcript in them is run as a reader would type it, and must print what
// it shows.
//
// A transcript is a README block fenced as ```console, or an indented run
// of lines in a rendered manual page that starts with "$ ". In it "$ "
// starts a command, "> " continues one, and every other line is what the
// commands before print. The transcripts of one document run in order in
// one scratch directory, each as one bash script with -euo pipefail, with
// the programs first on PATH and in a time zone far from UTC. An edge line
// printed by a run of doubling-chain whose clock is not pinned changes with
// the second, so it is checked for its form only (doubling-chain-seed
// --make writes the same lines every time); every other line must be
// the same to the byte.
#include "support/driver.h"
#include "support/install.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <regex>
#include <unistd.h>

namespace
{

struct Command {
	std::string text;
	std::vector<std::string> shown;
};

struct Transcript {
	std::string where; // for messages
	std::vector<Command> commands;
};

// Parses lines with the indentation already taken off.
Transcript
parse(const std::string &where, const std::vector<std::string> &block)
{
	Transcript t{where, {}};
	for (const std::string &l : block) {
		if (l.rfind("$ ", 0) == 0)
			t.commands.push_back({l.substr(2), {}});
		else if (t.commands.empty())
			continue; // a block that is not a transcript
		else if (l == ">" || l.rfind("> ", 0) == 0)
			t.commands.back().text +=
			    "\n" + l.substr(2 - (l == ">"));
		else
			t.commands.back().shown.push_back(l);
	}
	return t;
}

std::vector<Transcript>
readme_transcripts()
{
	std::vector<Transcript> all;
	std::vector<std::string> text =
	    lines(read_file(PROJECT_DIR "/README.md"));
	for (size_t k = 0; k < text.size(); k++) {
		if (text[k] != "```console")
			continue;
		size_t start = k + 1;
		while (++k < text.size() && text[k] != "```")
			;
		std::vector<std::string> block(text.begin() + long(start),
		                               text.begin() + long(k));
		all.push_back(
		    parse("README.md:" + std::to_string(start), block));
	}
	return all;
}

std::vector<Transcript>
manual_transcripts(const std::string &page)
{
	Result r = shell(man_command(page));
	EXPECT_TRUE(r.exited(0)) << page << r.err;
	std::vector<std::string> text = lines(r.out);
	std::vector<Transcript> all;
	std::string name = page.substr(page.rfind('/') + 1);
	for (size_t k = 0; k < text.size(); k++) {
		size_t indent = text[k].find_first_not_of(' ');
		if (indent == std::string::npos ||
		    text[k].compare(indent, 2, "$ ") != 0)
			continue;
		std::vector<std::string> block;
		size_t start = k;
		for (; k < text.size(); k++) {
			size_t at = text[k].find_first_not_of(' ');
			if (at == std::string::npos || at < indent)
				break;
			block.push_back(text[k].substr(indent));
		}
		all.push_back(parse(name + " (rendered line " +
		                        std::to_string(start + 1) + ")",
		                    block));
	}
	return all;
}

// The generator itself, not doubling-chain-seed, run with the real clock.
bool
changes_with_clock(const Command &c)
{
	static const std::regex generator(
	    "(^|[^-[:alnum:]])doubling-chain( |$)");
	return std::regex_search(c.text, generator) &&
	       c.text.find("faketime") == std::string::npos;
}

// What a transcript that mentions a word needs beyond the programs and a
// shell: a probe that succeeds where it is there. Without it, the
// transcript is not run, and the message says what is missing, with the
// last line the probe wrote on standard error where that tells why.
struct Need {
	const char *mention, *probe, *missing;
	bool why;
};
const Need needs[] = {
    {"networkx", "/usr/bin/python3 -c 'import networkx'",
     "Debian package python3-networkx", false},
    {"igraph", "/usr/bin/python3 -c 'import igraph'",
     "Debian package python3-igraph", false},
    {"numpy", "/usr/bin/python3 -c 'import numpy'",
     "Debian package python3-numpy", false},
    {"scipy", "/usr/bin/python3 -c 'import scipy'",
     "Debian package python3-scipy", false},
    {"parallel ", "command -v parallel", "Debian package parallel", false},
    {"graphchk", "command -v graphchk", "Debian package metis", false},
    {"mpirun", "command -v mpirun", "Debian package openmpi-bin", false},
    {"sbatch", "command -v sbatch", "Debian package slurm-wlm", false},
    {"import doubling_chain", "grep -qx python \"" BUILD_DIR "/components\"",
     "a build that made the Python module (Debian packages pybind11-dev "
     "and python3-dev)",
     false},
    // A program of one's own does not load the sanitizers' runtimes.
    {"pkg-config --cflags", SANITIZED ? "false" : "true",
     "a build without the sanitizers", false},
    // A cluster that answers, such as tools/local-slurm brings up.
    {"sbatch", "sinfo >/dev/null", "a Slurm cluster: sinfo failed", true},
};

// What is missing for the command, or "" where nothing is; each probe is
// run once.
std::string
missing_for(const Command &c)
{
	static std::map<const Need *, std::string> found;
	for (const Need &n : needs) {
		if (c.text.find(n.mention) == std::string::npos)
			continue;
		if (!found.count(&n)) {
			Result r = shell(n.probe);
			std::vector<std::string> err = lines(r.err);
			found[&n] =
			    r.exited(0) ? ""
			    : n.why && !err.empty()
			        ? std::string(n.missing) + ": " + err.back()
			        : n.missing;
		}
		if (!found[&n].empty())
			return found[&n];
	}
	return "";
}

const std::regex edge("v[1-9][0-9]* v[1-9][0-9]* [1-9][0-9]?[0-9]?");

// What ran and what did not, and why, transcript by transcript.
struct Runs {
	std::vector<std::string> ran, not_run;
};

// A home whose ~/.local holds the project as the README installs it,
// each component alone, so that build/install_manifest.txt, the user's
// own list, stays as it was.
std::string
installed_home(const Scratch &home)
{
	Result r = install_under(home / ".local");
	EXPECT_TRUE(r.exited(0)) << r.err;
	return "export HOME=" + quote(home.path) + "\n";
}

// Runs the transcripts in order, in a home of their own.
Runs
run_all(const std::vector<Transcript> &all)
{
	Scratch dir, home;
	const std::string at_home = installed_home(home);
	Runs runs;
	for (const Transcript &t : all) {
		// Open MPI will not run as root, as CI does, unless told it
		// may.
		std::string script =
		    "cd " + quote(dir.path) + "\n" + user_env() + at_home +
		    (geteuid() == 0 ? "export OMPI_ALLOW_RUN_AS_ROOT=1 "
		                      "OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1\n"
		                    : "");
		std::vector<std::pair<std::string, bool>> want; // line, exact
		std::string missing;
		for (const Command &c : t.commands) {
			if (missing.empty())
				missing = missing_for(c);
			script += c.text + "\n";
			for (const std::string &l : c.shown)
				want.emplace_back(
				    l, !changes_with_clock(c) ||
				           !std::regex_match(l, edge));
		}
		if (!missing.empty()) {
			runs.not_run.push_back(t.where + " needs " + missing);
			continue;
		}
		runs.ran.push_back(t.where);
		Result r = shell(script, 300);
		EXPECT_TRUE(r.exited(0)) << t.where << ":\n" << script << r.err;
		EXPECT_EQ(r.err, "") << t.where;
		std::vector<std::string> got = lines(r.out);
		EXPECT_EQ(got.size(), want.size()) << t.where << "\n" << r.out;
		for (size_t k = 0; k < got.size() && k < want.size(); k++) {
			if (want[k].second)
				EXPECT_EQ(got[k], want[k].first) << t.where;
			else
				EXPECT_TRUE(std::regex_match(got[k], edge))
				    << t.where << ": " << got[k];
		}
	}
	return runs;
}

std::string
listed(const std::vector<std::string> &v)
{
	std::string s;
	for (const std::string &w : v)
		s += (s.empty() ? "" : "; ") + w;
	return s.empty() ? "none" : s;
}

// Says which transcripts ran. Where TRANSCRIPTS_MUST_RUN is set, as CI
// sets it once every engine is there, a transcript not run fails the
// test; elsewhere it skips it, saying what is missing.
void
check(const std::vector<Transcript> &all, size_t at_least)
{
	if (!installed("faketime"))
		GTEST_SKIP() << not_installed("faketime")
		             << ": the transcripts pin the clock with it";
	ASSERT_GE(all.size(), at_least);
	Runs runs = run_all(all);
	std::cout << "ran: " << listed(runs.ran) << "\n";
	if (runs.not_run.empty())
		return;
	std::string why = "not run: " + listed(runs.not_run);
	if (getenv("TRANSCRIPTS_MUST_RUN"))
		FAIL() << why;
	GTEST_SKIP() << why;
}

TEST(Docs, ReadmeTranscriptsPrintWhatTheyShow)
{
	check(readme_transcripts(), 6);
}

TEST(Docs, ManualTranscriptsPrintWhatTheyShow)
{
	if (!installed("man"))
		GTEST_SKIP() << not_installed("man");
	check(manual_transcripts(GENERATOR_PAGE), 5);
}

TEST(Docs, SeedManualTranscriptsPrintWhatTheyShow)
{
	if (!installed("man"))
		GTEST_SKIP() << not_installed("man");
	check(manual_transcripts(SEED_PAGE), 3);
}

// The recipes on the engines, each where its engine is there.
TEST(Docs, PartsManualTranscriptsPrintWhatTheyShow)
{
	if (!installed("man"))
		GTEST_SKIP() << not_installed("man");
	check(manual_transcripts(PARTS_PAGE), 5);
}

} // namespace
