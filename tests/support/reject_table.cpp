#include "reject_table.h"

#include <gtest/gtest.h>

Text
operator+(const Text &text, const Text &more)
{
	return [text, more] { return text() + more(); };
}

Text
changed(Text text, Change change)
{
	return [text, change] {
		std::vector<std::string> v = lines(text());
		change(v);
		return joined(v);
	};
}

// Each line ended by a carriage return and a line feed.
std::string
crlf(const std::string &text)
{
	std::string s;
	for (const std::string &l : lines(text))
		s += l + "\r\n";
	return s;
}

// A row that -c cannot read as a graph either.
Rejection
unreadable(Rejection c)
{
	c.checked_as_a_graph = false;
	return c;
}

namespace
{

// The search form and -c, each of a file, of standard input and of a pipe.
void
expect_case(const Rejection &c, const std::string &text,
            const std::string &listed)
{
	Scratch dir;
	const std::string path = graph_file(dir, text, fixture_time);
	const std::string list =
	    std::to_string(c.second) + " " + std::to_string(c.n) + " ";
	write_file(dir / "file.list", list + path + "\n");
	write_file(dir / "dash.list", list + "-\n");
	const std::string tool = "doubling-chain-seed: ";
	if (!c.says.empty()) {
		const std::string line = ": " + c.says + "\n";
		expect_run(seed({path}), c.status, "", tool + path + line,
		           c.what);
		expect_run(seed({}, path), c.status, "",
		           tool + "standard input" + line, c.what);
		expect_run(shell_in(dir, "cat g.txt | doubling-chain-seed"),
		           c.status, "", tool + "standard input" + line,
		           c.what);
	}
	int status = c.status;
	std::string says = c.says;
	if (c.checked_as_a_graph) {
		says = listed;
		status = says.empty() ? 0 : 1;
	}
	// Where both forms name the line of a told second, they agree.
	if (!c.says.empty() && !c.other_count &&
	    c.says.find(" or ") == std::string::npos &&
	    c.says.find(of) != std::string::npos) {
		EXPECT_EQ(says, c.says) << c.what;
	}
	const std::string verdict = status == 0 ? ": OK\n" : ": FAILED\n";
	const std::string warning =
	    status == 0 ? "" : tool + "WARNING: 1 of 1 listed graphs FAILED\n";
	const std::string line = says.empty() ? "" : ": " + says + "\n";
	expect_run(seed({"-c", dir / "file.list"}), status, path + verdict,
	           (says.empty() ? "" : tool + path + line) + warning, c.what);
	for (const Result &r :
	     {seed({"-c", dir / "dash.list"}, path),
	      shell_in(dir, "cat g.txt | doubling-chain-seed -c "
	                    "dash.list")})
		expect_run(
		    r, status, "-" + verdict,
		    (says.empty() ? "" : tool + "standard input" + line) +
		        warning,
		    c.what);
}

} // namespace

// -c's message worked out from the plain reference, then the search form
// and -c.
void
expect_rejected(const Rejection &c)
{
	const std::string text = c.text();
	expect_case(c, text,
	            c.checked_as_a_graph ? listed_says(text, c.second, c.n)
	                                 : "");
}
