// The rejection table: each row a text that no run wrote, or that cannot
// tell a second, through the search form and through -c, each of a file,
// of standard input and of a pipe, with its status and whole message.
#pragma once

#include "seed_fixtures.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// A row's text, made when the row's test runs: every run of the tests
// lists the rows, each a test, and most of their texts are graphs.
class Text
{
      public:
	Text(std::string text) : make([text] { return text; })
	{
	}
	Text(const char *text) : Text(std::string(text))
	{
	}
	// Not for a Text, which is copied.
	template <class Make,
	          class = std::enable_if_t<
	              !std::is_same_v<std::decay_t<Make>, Text> &&
	              std::is_invocable_r_v<std::string, const Make &>>>
	Text(Make make) : make(std::move(make))
	{
	}
	std::string operator()() const
	{
		return make();
	}

      private:
	std::function<std::string()> make;
};

// The one text, then the other.
Text operator+(const Text &text, const Text &more);

// The lines of a graph, changed.
using Change = std::function<void(std::vector<std::string> &)>;
Text changed(Text text, Change change);

// Each line ended by a carriage return and a line feed.
std::string crlf(const std::string &text);

struct Rejection {
	const char *what;
	Text text;
	// What the search form says, with its status; no message where it
	// searches the whole space, as the rows of
	// SeedFirstWeights.WeightsChangedInTheFirstLines do.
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

// The row: its text through the search form and through -c, each of a
// file, of standard input and of a pipe.
void expect_rejected(const Rejection &c);

// Pieces of the messages that the rows share.
const std::string told = " differs from" + of + "1797595200: it holds ";
const std::string every = " every second's graph";
const std::string not_list = "not a doubling-chain edge list: it does not "
                             "start with \"v1 v2 <weight>\"";
const std::string too_few =
    "too few lines to tell the second: it takes 4, and it has ";
