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
#include "input.h"
#include "jobs.h"
#include "make.h"
#include "messages.h"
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
#include <fcntl.h>
#include <getopt.h>
#include <string>
#include <unistd.h>

// A file's time, or a pipe's clock, is just after its run started, or a
// little behind the run's own clock; the search starts a day above.
static constexpr uint32_t seconds_a_day = 86400;

static struct {
	bool with_filename = false; // -H
	bool quiet = false;         // --quiet: no OK lines
	bool status = false;        // --status: nothing on standard output
} opts;

// After each line of standard output: a failed write ends the run, with
// the reason the write had. glibc drops a buffer whose write failed, so
// the close at the end would not fail for it.
static void
written()
{
	if (std::ferror(stdout))
		err(2, "write error");
}

static void
close_stdout()
{
	written();
	if (std::fclose(stdout) != 0)
		err(2, "write error");
}

// The usage, and with status 0 the help, on standard output; else the
// usage alone on standard error, after getopt's or our own message.
[[noreturn]] static void
usage(int status)
{
	FILE *to = status == 0 ? stdout : stderr;
	std::fputs("usage: doubling-chain-seed [-j JOBS] [-H] [FILE]...\n"
	           "       doubling-chain-seed [-j JOBS] --check [--quiet | "
	           "--status] [LIST]...\n"
	           "       doubling-chain-seed [-j JOBS] --make SECOND N "
	           "[--part K/P]\n"
	           "       doubling-chain-seed --help | --version\n",
	           to);
	if (status == 0) {
		std::fputs(
		    "Tell the second whose run of doubling-chain wrote the "
		    "graph in FILE\n"
		    "(standard input if FILE is absent or -), check every "
		    "byte of it, and\n"
		    "print the second and the vertex count; with several "
		    "files, or -H, a\n"
		    "line \"SECOND N FILE\" for each.\n"
		    "With --check, check each file of the lines \"SECOND N "
		    "[K/P] "
		    "FILE\" in\n"
		    "LIST against the graph of that second and count, or that "
		    "part of it.\n"
		    "With --make, write the graph that doubling-chain N "
		    "writes when it\n"
		    "starts in SECOND, or with --part K/P the K-th of P parts "
		    "of it.\n"
		    "\n"
		    "  -c, --check          check the files that LIST names\n"
		    "  -H, --with-filename  a line \"SECOND N FILE\" for one "
		    "file too\n"
		    "      --quiet          with --check, no line for a file "
		    "that is OK\n"
		    "      --status         with --check, nothing on "
		    "standard output\n"
		    "  -m, --make           make the graph of SECOND on N "
		    "vertices again\n"
		    "      --part K/P       with --make, the lines of the K-th "
		    "of P ranges of\n"
		    "                       sources\n"
		    "  -j, --jobs JOBS      at most JOBS threads (default: one "
		    "a "
		    "CPU)\n"
		    "  -h, --help           show this help and exit\n"
		    "      --version        show the version and exit\n"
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
		     what, (unsigned long long)most, escaped(s).c_str());
	return v;
}

// A part "K/P", 1 <= K <= P, into *k and *p; false if it is not one.
static bool
part_of(const char *s, size_t len, uint64_t *k, uint64_t *p)
{
	const char *slash = std::find(s, s + len, '/');
	return slash < s + len &&
	       whole_number(s, size_t(slash - s), INT_MAX, k) &&
	       whole_number(slash + 1, size_t(s + len - slash - 1), INT_MAX,
	                    p) &&
	       *k >= 1 && *k <= *p;
}

// The sources of part k of p of the graph on n vertices: from the first
// to the last, not included, as the part's rule gives them.
static std::pair<int, int>
sources(uint64_t n, uint64_t k, uint64_t p)
{
	uint64_t first = (k - 1) * n / p + 1, last = k * n / p + 1;
	return {int(std::min(first, n)), int(std::min(last, n))};
}

// Writes the graph that doubling-chain n writes when it starts in second,
// or the part of it that part gives.
static int
make_graph(const char *second, const char *count, const char *part)
{
	unsigned seed = unsigned(number("SECOND", second, UINT32_MAX));
	uint64_t n = number("N", count, INT_MAX), k = 1, p = 1;
	if (part && !part_of(part, std::strlen(part), &k, &p))
		errx(2,
		     "--part must be K/P with K from 1 to P and P from 1 to "
		     "2147483647, not \"%s\"",
		     escaped(part).c_str());
	auto [first, last] = sources(n, k, p);
	if (!make::write(seed, int(n), first, last))
		err(2, "write error");
	return 0;
}

// Finds the second of the input and checks the whole input against it;
// returns the second and the vertex count.
static std::pair<unsigned, int>
tell()
{
	uint32_t start = uint32_t(input::made()) + seconds_a_day;
	unsigned weights[chain::search_weights];
	int count = graph_check::first_weights(weights);
	std::optional<uint32_t> seed =
	    seed_search::search(start, weights, count);
	if (!seed)
		fail(1,
		     "no second from 0 to 4294967295 draws the weights of its "
		     "first %d lines",
		     chain::fewest_weights);
	return {*seed, graph_check::check(*seed)};
}

// Where the field of a part, digits, one slash and digits, ends in a
// space at the start of [p, end); nullptr if it does not start so.
static const char *
part_ends(const char *p, const char *end)
{
	auto digits = [](const char *from, const char *to) {
		return from < to && std::all_of(from, to, [](char c) {
			       return c >= '0' && c <= '9';
		       });
	};
	const char *space = std::find(p, end, ' ');
	const char *slash = std::find(p, space, '/');
	bool part = space < end && slash < space && digits(p, slash) &&
	            digits(slash + 1, space);
	return part ? space : nullptr;
}

// Tells the second of the graph in the operand: "S N", or with a name, a
// line "S N FILE", led by a backslash when FILE is escaped. Returns its
// status.
static int
tell_file(const char *operand, bool named)
{
	int status = 0;
	try {
		input::open(operand);
		auto [second, n] = tell();
		// A name that starts as a part's field would be read back as
		// one: "./" before it names the same file.
		if (named)
			std::printf(
			    "%s%u %d %s%s\n", needs_escape(operand) ? "\\" : "",
			    second, n,
			    part_ends(operand, operand + std::strlen(operand))
			        ? "./"
			        : "",
			    escaped(operand).c_str());
		else
			std::printf("%u %d\n", second, n);
		written();
	} catch (const Failure &f) {
		status = f.status;
	}
	input::close();
	return status;
}

// The name of a line that was led by a backslash, or false if an escape
// in it is not \\, \n or \r.
static bool
unescape(std::string &name)
{
	std::string s;
	for (size_t k = 0; k < name.size(); k++) {
		if (name[k] != '\\') {
			s += name[k];
			continue;
		}
		if (++k == name.size())
			return false;
		switch (name[k]) {
		case '\\':
			s += '\\';
			break;
		case 'n':
			s += '\n';
			break;
		case 'r':
			s += '\r';
			break;
		default:
			return false;
		}
	}
	name = s;
	return true;
}

// What the lists held, for the summary at the end.
static struct {
	long long graphs = 0, failed = 0, bad_lines = 0;
} tally;

// Checks one line of a list, "SECOND N FILE" or "SECOND N K/P FILE", led
// by a backslash when FILE is escaped; returns the line's status, 2 when
// it is not such a line. A third field of digits and a slash is a part.
static int
check_line(const char *list, long long at, const char *line, size_t len)
{
	// No name holds a NUL, which would cut the name short.
	bool has_nul = std::memchr(line, '\0', len) != nullptr;
	bool escaped_line = len > 0 && line[0] == '\\';
	const char *p = line + escaped_line, *end = line + len;
	const char *space1 = std::find(p, end, ' ');
	const char *space2 = std::find(space1 + (space1 < end), end, ' ');
	const char *field = space2 + (space2 < end);
	const char *space3 = part_ends(field, end);
	bool part = space3 != nullptr;
	uint64_t second = 0, n = 0, k = 1, of = 1;
	std::string name(part ? space3 + 1 : field, end);
	if (has_nul || space2 == end || name.empty() ||
	    !whole_number(p, size_t(space1 - p), UINT32_MAX, &second) ||
	    !whole_number(space1 + 1, size_t(space2 - space1 - 1), INT_MAX,
	                  &n) ||
	    (part && !part_of(field, size_t(space3 - field), &k, &of)) ||
	    (escaped_line && !unescape(name))) {
		say(list,
		    "line %lld is not \"SECOND N [K/P] FILE\" with SECOND from "
		    "0 to 4294967295, N from 0 to 2147483647 and K from 1 to "
		    "P",
		    at);
		tally.bad_lines++;
		return 2;
	}
	int status = 0;
	try {
		input::open(name.c_str());
		if (part) {
			auto [first, last] = sources(n, k, of);
			graph_check::check_part(
			    unsigned(second),
			    {int(n), int(k), int(of), first, last});
		} else {
			graph_check::check(unsigned(second), int(n));
		}
	} catch (const Failure &f) {
		status = f.status;
	}
	input::close();
	tally.graphs++;
	tally.failed += status != 0;
	if (!opts.status && (status != 0 || !opts.quiet)) {
		std::printf("%s%s: %s\n",
		            needs_escape(name.c_str()) ? "\\" : "",
		            escaped(name.c_str()).c_str(),
		            status == 0 ? "OK" : "FAILED");
		written();
	}
	return status;
}

// Checks the files of the lines of the list, skipping blank lines and
// those that start with '#', as the checksum tools read theirs; returns
// the highest status.
static int
check_list(const char *operand)
{
	bool standard = std::strcmp(operand, "-") == 0;
	const char *list = standard ? "standard input" : operand;
	if (standard && !input::claim_standard_input()) {
		say(list, "read already, as an earlier \"-\"");
		return 2;
	}
	FILE *f = standard ? stdin : std::fopen(operand, "re");
	if (!f) {
		say(list, "%s", std::strerror(errno));
		return 2;
	}
	int status = 0;
	char *line = nullptr;
	size_t room = 0;
	ssize_t len;
	long long at = 0, checked = 0;
	while ((len = getline(&line, &room, f)) > 0) {
		at++;
		// One carriage return before the line feed is a list written
		// on Windows.
		if (line[len - 1] == '\n')
			line[--len] = '\0';
		if (len > 0 && line[len - 1] == '\r')
			line[--len] = '\0';
		if (len == 0 || line[0] == '#')
			continue;
		checked++;
		status =
		    std::max(status, check_line(list, at, line, size_t(len)));
	}
	if (std::ferror(f)) {
		say(list, "%s", std::strerror(errno));
		status = 2;
	} else if (checked == 0) {
		say(list, "no lines to check");
		status = 2;
	}
	std::free(line);
	if (!standard)
		std::fclose(f);
	return status;
}

// After a check in which some graphs failed or some lines were not
// "SECOND N FILE", one line that counts them, as the checksum tools end.
static void
summary()
{
	if (opts.status || (tally.failed == 0 && tally.bad_lines == 0))
		return;
	std::string s = "WARNING: ";
	if (tally.failed > 0)
		s += std::to_string(tally.failed) + " of " +
		     std::to_string(tally.graphs) + " listed graphs FAILED";
	if (tally.failed > 0 && tally.bad_lines > 0)
		s += ", and ";
	if (tally.bad_lines > 0)
		s += std::to_string(tally.bad_lines) +
		     (tally.bad_lines == 1 ? " line is" : " lines are") +
		     " not \"SECOND N [K/P] FILE\"";
	warnx("%s", s.c_str());
}

// Standard input, output or error closed at the start is opened on
// /dev/null the wrong way round, input for writing and the others for
// reading: no file opened later takes its place, and using it fails with
// EBADF, as using a closed one does.
static void
hold_standard_descriptors()
{
	for (int fd = 0; fd <= 2; fd++) {
		if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
			continue;
		if (open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY) != fd)
			err(2, "/dev/null");
	}
}

int
main(int argc, char *argv[])
{
	hold_standard_descriptors();
	// Each line of output as it comes, in its place among the messages.
	std::setvbuf(stdout, nullptr, _IOLBF, 0);
	enum { quiet = 1000, status, version, part }; // no short forms
	static const struct option options[] = {
	    {"check", no_argument, nullptr, 'c'},
	    {"jobs", required_argument, nullptr, 'j'},
	    {"part", required_argument, nullptr, part},
	    {"with-filename", no_argument, nullptr, 'H'},
	    {"quiet", no_argument, nullptr, quiet},
	    {"status", no_argument, nullptr, status},
	    {"make", no_argument, nullptr, 'm'},
	    {"help", no_argument, nullptr, 'h'},
	    {"version", no_argument, nullptr, version},
	    {nullptr, 0, nullptr, 0},
	};
	bool making = false, checking = false;
	const char *part_given = nullptr;
	uint64_t jobs_given = 0;
	int c;
	while ((c = getopt_long(argc, argv, "cHj:mh", options, nullptr)) !=
	       -1) {
		switch (c) {
		case 'j':
			if (!whole_number(optarg, std::strlen(optarg), 1024,
			                  &jobs_given) ||
			    jobs_given == 0)
				errx(
				    2,
				    "-j must be a whole number from 1 to 1024, "
				    "not \"%s\"",
				    escaped(optarg).c_str());
			jobs::limit(int(jobs_given));
			break;
		case part:
			part_given = optarg;
			break;
		case 'c':
			checking = true;
			break;
		case 'H':
			opts.with_filename = true;
			break;
		case quiet:
			opts.quiet = true;
			break;
		case status:
			opts.status = true;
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
	if ((opts.quiet || opts.status) && !checking)
		errx(2, "--%s is only for --check",
		     opts.quiet ? "quiet" : "status");
	if (part_given && !making)
		errx(2, "--part is only for --make");
	if (making) {
		if (argc < 2)
			errx(2, "--make needs SECOND and N");
		if (argc > 2)
			errx(2, "extra operand \"%s\"",
			     escaped(argv[2]).c_str());
		return make_graph(argv[0], argv[1], part_given);
	}
	hide_differences(opts.status);
	// No operand stands for standard input, "-".
	static char dash[] = "-";
	static char *standard_input[] = {dash};
	if (argc == 0) {
		argc = 1;
		argv = standard_input;
	}
	int worst = 0;
	for (int k = 0; k < argc; k++)
		worst = std::max(
		    worst,
		    checking
		        ? check_list(argv[k])
		        : tell_file(argv[k], argc > 1 || opts.with_filename));
	if (checking)
		summary();
	close_stdout();
	return worst;
}
