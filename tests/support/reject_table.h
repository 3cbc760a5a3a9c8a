// The rejection table: each row a text that no run wrote, or that cannot
// tell a second, through the search form and through -c, each of a file,
// of standard input and of a pipe, with its status and whole message.
#pragma once

#include "seed_fixtures.h"

#include <functional>
#include <string>
#include <vector>

// The lines of a graph, changed.
using Change = std::function<void(std::vector<std::string> &)>;
std::string changed(const std::string &text, const Change &change);

// Each line ended by a carriage return and a line feed.
std::string crlf(const std::string &text);

struct Rejection {
	const char *what;
	std::string text;
	// What the search form says, with its status; no message where it
	// searches the whole space, as Seed.WeightsChangedInTheFirstLines
	// does.
	int status;
	std::string says;
	// The list line's second and count for -c, and whether that count
	// is another than the one the search form finds its lines to have.
	unsigned second = fixture_second;
	long long n = 1000;
	bool other_count = false;
	// -c, given the second and count, checks the text line by line, and
	// says where it stops being the graph; else it says what the search
	// form says.
	bool checked_as_a_graph = true;
};

// A row that -c cannot read as a graph either.
Rejection unreadable(Rejection c);

// The cases in a few threads at once; -c's messages worked out first, as
// the plain reference draws from rand(), which one thread alone may.
void expect_cases(const std::vector<Rejection> &cases);

// Pieces of the messages that the rows share.
const std::string told = " differs from" + of + "1797595200: it holds ";
const std::string every = " every second's graph";
const std::string not_list = "not a doubling-chain edge list: it does not "
                             "start with \"v1 v2 <weight>\"";
const std::string too_few =
    "too few lines to tell the second: it takes 4, and it has ";
