// What the tests of sets of graphs share: the graphs of their tables in a
// scratch folder, the rows as commands run there, and pieces of what the
// tool says of them.
#pragma once

#include "seed_fixtures.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

constexpr unsigned second_a = 1797595200u, second_b = 1797600000u,
                   second_c = 1797700000u;

// The graphs of the tables, in dir: a.txt on 1000 vertices, b.txt on 100,
// names that need escaping or look like parts, altered and cut copies,
// empty files and the three parts of a.txt's graph.
void write_graphs(const Scratch &dir);

struct Command {
	const char *what;
	std::string command; // run in dir, the tool first on PATH
	int status;
	std::string out, err;
};

// The command answers at once: one that hangs fails its row within 10 s.
void expect_command(const Scratch &dir, const Command &c);

// A suite whose rows are commands, each a test, run in one scratch folder
// that holds the graphs of the tables, made once for the suite's rows.
class SetsOfGraphs : public testing::TestWithParam<Command>
{
      protected:
	static void SetUpTestSuite()
	{
		dir = std::make_unique<Scratch>();
		write_graphs(*dir);
	}
	static void TearDownTestSuite()
	{
		dir.reset();
	}
	static inline std::unique_ptr<Scratch> dir;
};

// The shell command that writes the text as l.list.
std::string list(const std::string &lines);

// The warning for the parts of a.txt's graph that are not listed.
std::string parts_missing(const std::string &parts);

const std::string a_line = "1797595200 1000 a.txt\n",
                  b_line = "1797600000 100 b.txt\n";
const std::string tool = "doubling-chain-seed: ";
const std::string altered =
    "line 500 differs from the graph of second 1797595200: it holds \"v50 "
    "v562 210\" where the graph has \"v50 v562 209\"";
const std::string warning = tool + "WARNING: ";
const std::string one_failed = warning + "1 of 1 listed graphs FAILED\n";
const std::string bad_line =
    " is not \"SECOND N [K/P] FILE\" with SECOND from 0 to 4294967295, "
    "N from 0 to 2147483647 and K from 1 to P\n";
