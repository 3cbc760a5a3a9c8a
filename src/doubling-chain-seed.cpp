// doubling-chain-seed: find the second whose run of doubling-chain wrote a
// graph, and check the whole graph against that run; check graphs against
// a list of their seconds and counts; or make the graph of a given second
// again.
//
// The weights are rand() % 999 + 1 after srand(second), so the first few
// weights pin the second: graph-check.cpp reads them, seed-search.cpp
// finds the seed that draws them, and graph-check.cpp compares the graph
// with the lines that run writes, built by the generator's own code.

#include "chain.h"
#include "graph-check.h"
#include "seed-search.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <err.h>
#include <getopt.h>
#include <string>
#include <utility>

using graph_check::fail;
using graph_check::Failure;

static_assert(graph_check::most_weights == seed_search::max_weights);

// A file's time, or a pipe's clock, is just after its run started, or a
// little behind the run's own clock; the search starts a day above.
static constexpr uint32_t seconds_a_day = 86400;

// Standard output closed, its last write checked: a lost answer must not
// pass for a success.
static void
close_stdout()
{
	if (std::fclose(stdout) != 0)
		err(2, "write error");
}

// The usage, and with status 0 the help, on standard output; else the
// usage alone on standard error, after getopt's or our own message.
[[noreturn]] static void
usage(int status)
{
	FILE *to = status == 0 ? stdout : stderr;
	std::fputs("usage: doubling-chain-seed [FILE]...\n"
	           "       doubling-chain-seed --check [LIST]...\n"
	           "       doubling-chain-seed --make SECOND N\n"
	           "       doubling-chain-seed --help | --version\n",
	           to);
	if (status == 0) {
		std::fputs(
		    "Tell the second whose run of doubling-chain wrote the "
		    "graph in FILE\n"
		    "(standard input if FILE is absent or -), check every "
		    "byte of it, and\n"
		    "print the second and the vertex count; with several "
		    "files, a line\n"
		    "\"SECOND N FILE\" for each.\n"
		    "With --check, check each file of the lines \"SECOND N "
		    "FILE\" in LIST\n"
		    "against the graph of that second and count.\n"
		    "With --make, write the graph that doubling-chain N "
		    "writes when it\n"
		    "starts in SECOND.\n"
		    "\n"
		    "  -c, --check    check the files that LIST names\n"
		    "  -m, --make     make the graph of SECOND on N vertices "
		    "again\n"
		    "  -h, --help     show this help and exit\n"
		    "      --version  show the version and exit\n"
		    "\n"
		    "Exit status: 0 when every graph is whole, 1 when one is "
		    "not what its\n"
		    "second wrote, 2 when one cannot be read or its second "
		    "told, or on\n"
		    "trouble.\n"
		    "See doubling-chain-seed(1).\n",
		    stdout);
		close_stdout();
	}
	std::exit(status);
}

// The digits of s[0..len) as a number up to most, or false: from_chars
// takes no sign, space or prefix, and says when the digits pass 2^64.
static bool
whole_number(const char *s, size_t len, uint64_t most, uint64_t *v)
{
	auto [p, ec] = std::from_chars(s, s + len, *v);
	return ec == std::errc() && p == s + len && *v <= most;
}

// The operand as a plain decimal number up to most, or the usage error.
static uint64_t
number(const char *what, const char *s, uint64_t most)
{
	uint64_t v = 0;
	if (!whole_number(s, std::strlen(s), most, &v))
		errx(2, "%s must be a whole number from 0 to %llu, not \"%s\"",
		     what, (unsigned long long)most, s);
	return v;
}

// Writes the graph that doubling-chain n writes when it starts in second,
// with the generator's own code.
static int
make(const char *second, const char *count)
{
	unsigned seed = unsigned(number("SECOND", second, UINT32_MAX));
	int n = int(number("N", count, INT_MAX));
	std::srand(seed);
	if (!chain::write_graph(n))
		err(2, "write error");
	return 0;
}

// Standard input can be read once, as a graph or as a list.
static bool stdin_read = false;

// Makes the operand the input: "-" is standard input.
static void
open_operand(const char *operand)
{
	if (std::strcmp(operand, "-") != 0) {
		graph_check::open_input(operand, operand);
		return;
	}
	graph_check::open_input("standard input", nullptr);
	if (stdin_read)
		fail(2, "read already, as an earlier \"-\"");
	stdin_read = true;
}

// Finds the second of the input and checks the whole input against it;
// returns the second and the vertex count.
static std::pair<unsigned, int>
tell()
{
	uint32_t start = uint32_t(graph_check::input_time()) + seconds_a_day;
	unsigned weights[graph_check::most_weights];
	int count = graph_check::first_weights(weights);
	std::optional<uint32_t> seed =
	    seed_search::search(start, weights, count);
	// A line altered among the first leaves no second that draws them
	// all; the first four alone still tell it, and the check then says
	// which line differs. Only a graph altered there costs this search.
	if (!seed && count > graph_check::fewest_weights) {
		count = graph_check::fewest_weights;
		seed = seed_search::search(start, weights, count);
	}
	if (!seed)
		fail(1,
		     "no second from 0 to 4294967295 draws the weights of its "
		     "first %d lines",
		     count);
	return {*seed, graph_check::check(*seed)};
}

// The name as the checksum tools write it in a line: with a backslash or
// a newline in it, each of them escaped, and the line led by a backslash,
// which *escaped says.
static std::string
line_name(const char *name, bool *escaped)
{
	std::string s;
	*escaped = std::strpbrk(name, "\\\n") != nullptr;
	for (const char *c = name; *c; c++)
		s += *c == '\\'   ? "\\\\"
		     : *c == '\n' ? "\\n"
		                  : std::string(1, *c);
	return s;
}

// The name of a line that was led by a backslash, or false if an escape
// in it is neither \\ nor \n.
static bool
unescape(std::string &name)
{
	std::string s;
	for (size_t k = 0; k < name.size(); k++) {
		if (name[k] != '\\') {
			s += name[k];
			continue;
		}
		if (++k == name.size() || (name[k] != '\\' && name[k] != 'n'))
			return false;
		s += name[k] == 'n' ? '\n' : '\\';
	}
	name = s;
	return true;
}

// No operand stands for standard input, "-".
static void
standard_input_if_none(int &count, char **&operands)
{
	static char dash[] = "-";
	static char *standard_input[] = {dash};
	if (count == 0) {
		count = 1;
		operands = standard_input;
	}
}

// Tells the second of each file: one, or standard input, as "S N"; more,
// as a line "S N FILE" for each that is whole. Returns the highest status.
static int
tell_files(int count, char **names)
{
	standard_input_if_none(count, names);
	int status = 0;
	for (int k = 0; k < count; k++) {
		try {
			open_operand(names[k]);
			auto [second, n] = tell();
			if (count == 1) {
				std::printf("%u %d\n", second, n);
			} else {
				bool escaped;
				std::string name =
				    line_name(names[k], &escaped);
				std::printf("%s%u %d %s\n", escaped ? "\\" : "",
				            second, n, name.c_str());
			}
		} catch (const Failure &f) {
			status = std::max(status, f.status);
		}
		graph_check::close_input();
	}
	return status;
}

// Checks one line of a list, "SECOND N FILE", led by a backslash when FILE
// is escaped; returns the line's status, 2 when it is not such a line.
static int
check_line(const char *list, long long at, char *line, size_t len)
{
	bool escaped = len > 0 && line[0] == '\\';
	const char *p = line + escaped, *end = line + len;
	const char *space1 = std::find(p, end, ' ');
	const char *space2 = std::find(space1 + (space1 < end), end, ' ');
	uint64_t second = 0, n = 0;
	std::string name(space2 + (space2 < end), end);
	if (space2 == end || name.empty() ||
	    !whole_number(p, size_t(space1 - p), UINT32_MAX, &second) ||
	    !whole_number(space1 + 1, size_t(space2 - space1 - 1), INT_MAX,
	                  &n) ||
	    (escaped && !unescape(name))) {
		warnx("%s: line %lld is not \"SECOND N FILE\" with SECOND from "
		      "0 to 4294967295 and N from 0 to 2147483647",
		      list, at);
		return 2;
	}
	int status = 0;
	try {
		open_operand(name.c_str());
		int count = graph_check::check(unsigned(second), int(n));
		if (count != int(n))
			fail(1,
			     "it is the graph of second %u on %d vertices, not "
			     "%d",
			     unsigned(second), count, int(n));
	} catch (const Failure &f) {
		status = f.status;
	}
	graph_check::close_input();
	bool shown_escaped;
	std::string shown = line_name(name.c_str(), &shown_escaped);
	std::printf("%s%s: %s\n", shown_escaped ? "\\" : "", shown.c_str(),
	            status == 0 ? "OK" : "FAILED");
	// Each verdict as it comes, in its place among the messages.
	std::fflush(stdout);
	return status;
}

// Checks the files of the lines of each list (standard input if none is
// given, or for -); returns the highest status.
static int
check_lists(int count, char **lists)
{
	standard_input_if_none(count, lists);
	int status = 0;
	for (int k = 0; k < count; k++) {
		bool piped = std::strcmp(lists[k], "-") == 0;
		const char *list = piped ? "standard input" : lists[k];
		if (piped && stdin_read) {
			warnx("%s: read already, as an earlier \"-\"", list);
			status = 2;
			continue;
		}
		stdin_read = stdin_read || piped;
		FILE *f = piped ? stdin : std::fopen(lists[k], "r");
		if (!f) {
			warn("%s", list);
			status = 2;
			continue;
		}
		char *line = nullptr;
		size_t room = 0;
		ssize_t len;
		long long at = 0;
		while ((len = getline(&line, &room, f)) > 0) {
			at++;
			if (line[len - 1] == '\n')
				line[--len] = '\0';
			status = std::max(
			    status, check_line(list, at, line, size_t(len)));
		}
		if (std::ferror(f)) {
			warn("%s", list);
			status = 2;
		} else if (at == 0) {
			warnx("%s: no lines to check", list);
			status = 2;
		}
		std::free(line);
		if (!piped)
			std::fclose(f);
	}
	return status;
}

int
main(int argc, char *argv[])
{
	enum { version = 1000 }; // --version has no short form
	static const struct option options[] = {
	    {"check", no_argument, nullptr, 'c'},
	    {"make", no_argument, nullptr, 'm'},
	    {"help", no_argument, nullptr, 'h'},
	    {"version", no_argument, nullptr, version},
	    {nullptr, 0, nullptr, 0},
	};
	bool making = false, checking = false;
	int c;
	while ((c = getopt_long(argc, argv, "cmh", options, nullptr)) != -1) {
		switch (c) {
		case 'c':
			checking = true;
			break;
		case 'm':
			making = true;
			break;
		case 'h':
			usage(0);
		case version:
			std::printf("doubling-chain-seed %s\n", VERSION);
			close_stdout();
			return 0;
		default: // getopt has said what is wrong
			usage(2);
		}
	}
	argv += optind;
	argc -= optind;
	if (making && checking)
		errx(2, "--make and --check cannot be used together");
	if (making) {
		if (argc < 2)
			errx(2, "--make needs SECOND and N");
		if (argc > 2)
			errx(2, "extra operand \"%s\"", argv[2]);
		return make(argv[0], argv[1]);
	}
	int status =
	    checking ? check_lists(argc, argv) : tell_files(argc, argv);
	close_stdout();
	return status;
}
