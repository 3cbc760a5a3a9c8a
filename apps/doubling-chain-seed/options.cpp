/*
 * Turns the command line into one Options value in two steps. read_command_line() walks the
 * arguments through getopt_long, keeps the operands and hands each option to take_option(), which
 * puts values in Options and the requested forms in Forms. parse_options() then refuses options
 * that do not go together, and only after that converts the operands of --make or --split, so
 * --part may stand before --make. A mistake exits with status 2 where it is found, so the caller
 * gets only a complete value.
 */
#include "options.h"

#include "base/names.h"
#include "lists/fields.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <err.h>
#include <getopt.h>
#include <string_view>

namespace doubling_chain::seed_tool
{
namespace
{

using base::escaped;
using lists::part_field;
using lists::PartField;
using lists::whole_number;

const char usage_text[] =
    R"(usage: doubling-chain-seed [-j JOBS] [-H] [FILE]...
       doubling-chain-seed [-j JOBS] --check [--quiet | --status] [--strict]
                           [LIST]...
       doubling-chain-seed [-j JOBS] --make SECOND N [--part K/P]
                           [--format F]
       doubling-chain-seed --split SECOND N P [PATTERN]
       doubling-chain-seed --help | --version
)";

const char help_text[] =
    R"(Tell the second whose run of doubling-chain wrote the graph in FILE
(standard input if FILE is absent or -), check every byte of it, and
print the second and the vertex count; with several files, or -H, a
line "SECOND N FILE" for each.
With --check, check each file of the lines "SECOND N [K/P] FILE" in
LIST against the graph of that second and count, or that part of it.
With --make, write the graph that doubling-chain N writes when it
starts in SECOND, or with --part K/P the K-th of P parts of it, in
its lines or with --format in another format.
With --split, write the list of those P parts, each named by PATTERN
with its number for %d, padded with zeros (default: part-%d.txt).

  -c, --check          check the files that LIST names
  -H, --with-filename  a line "SECOND N FILE" for one file too
      --quiet          with --check, no line for a file that is OK
      --status         with --check, nothing on standard output
      --strict         with --check, fail where the parts of a graph
                       listed are not all its parts, each once
  -m, --make           make the graph of SECOND on N vertices again
      --part K/P       with --make, the lines of the K-th of P ranges of
                       sources
      --format F       with --make, the format: text (its lines, the
                       default), wel, wel0, bin, mtx, dimacs or metis
      --split          list the P parts of the graph of SECOND on N
                       vertices, each led by its sources and lines
  -j, --jobs JOBS      at most JOBS threads (default: one a CPU)
  -h, --help           show this help and exit
      --version        show the version and exit

Exit status: 0 when every graph is whole, 1 when one is not what its
second wrote, 2 when one cannot be read or its second told, or on
trouble.
See doubling-chain-seed(1).
)";

// The usage, and with status 0 the help, on standard output; else the
// usage alone on standard error, after getopt's or our own message.
[[noreturn]] void
usage(int status, Output &output)
{
	if (status != 0) {
		std::fputs(usage_text, stderr);
		std::exit(status);
	}
	// Both texts are arguments to "%s" and not the format itself, as the help holds a literal %d.
	output.print("%s%s", usage_text, help_text);
	// close() exits with status 2 if the help could not be written, so the exit with 0 below is
	// reached only when it was.
	output.close();
	std::exit(0);
}

// The operand as a plain decimal number from least to most, or the usage
// error.
uint64_t
number(const char *what, const char *s, uint64_t most, uint64_t least = 0)
{
	auto v = whole_number(s, most);
	// whole_number() is given only the upper bound, so the lower one is checked here: with least
	// at 1, a P of 0 is refused.
	if (!v || *v < least)
		errx(2,
		     "%s must be a whole number from %llu to %llu, not \"%s\"",
		     what, (unsigned long long)least, (unsigned long long)most,
		     escaped(s).c_str());
	return *v;
}

// --split's operands: SECOND, N, P and the pattern of the names.
void
split_operands(Options &o, const std::vector<const char *> &operands)
{
	if (operands.size() < 3)
		errx(2, "--split needs SECOND, N and P");
	if (operands.size() > 4)
		errx(2, "extra operand \"%s\"", escaped(operands[4]).c_str());
	Split &s = o.split;
	// The bounds given to number() make these casts exact: no value over UINT32_MAX reaches the
	// unsigned, and none over INT_MAX an int.
	s.second = unsigned(number("SECOND", operands[0], UINT32_MAX));
	s.n = int(number("N", operands[1], INT_MAX));
	s.p = int(number("P", operands[2], INT_MAX, 1));
	// Without a fourth operand, the names keep the values that Split was constructed with.
	if (operands.size() == 4) {
		// An empty string means the pattern was taken; anything else is the whole message, printed
		// through "%s" because it can hold percent signs.
		std::string wrong = take_pattern(operands[3], s);
		if (!wrong.empty())
			errx(2, "%s", wrong.c_str());
	}
}

// --make's operands, and its part.
void
make_operands(Options &o, const std::vector<const char *> &operands,
              const char *part)
{
	if (operands.size() < 2)
		errx(2, "--make needs SECOND and N");
	if (operands.size() > 2)
		errx(2, "extra operand \"%s\"", escaped(operands[2]).c_str());
	o.second = unsigned(number("SECOND", operands[0], UINT32_MAX));
	int n = int(number("N", operands[1], INT_MAX));
	// Without --part the graph is part 1 of 1, so one call of part_of() serves both cases. The
	// error below is then reached only with a part that was given, and may quote it.
	auto k = part ? part_field(part) : PartField{1, 1};
	if (!k)
		errx(2,
		     "--part must be K/P with K from 1 to P and P from 1 to "
		     "2147483647, not \"%s\"",
		     escaped(part).c_str());
	o.part = chain::part_of(n, k->k, k->p);
}

// --make's --format, text where it is not given.
formats::Format
format_of(const char *name)
{
	if (!name)
		return formats::Format::text;
	auto f = formats::named(name);
	if (!f)
		errx(2, "--format must be one of %s, not \"%s\"",
		     formats::names(), escaped(name).c_str());
	return *f;
}

// What the options say before the form is known.
struct Forms {
	// Three flags and not one form value, so that parse_options() can see when two forms were
	// asked for at once.
	bool making = false, checking = false, splitting = false;
	// Null where the option was not given; otherwise it points into argv, and is parsed only once
	// --make is known to be there.
	const char *part = nullptr;
	const char *format = nullptr;
};

// No short forms.
enum { quiet = 1000, status, strict, version, part, split, format };

// The options without a letter have values from 1000 up, above any character code, so that
// take_option() can switch on both kinds: --part comes back as 1004, --check as 'c'. The entry of
// zeros ends the table for getopt_long.
const struct option options[] = {
    {"check", no_argument, nullptr, 'c'},
    {"jobs", required_argument, nullptr, 'j'},
    {"part", required_argument, nullptr, part},
    {"format", required_argument, nullptr, format},
    {"with-filename", no_argument, nullptr, 'H'},
    {"quiet", no_argument, nullptr, quiet},
    {"status", no_argument, nullptr, status},
    {"strict", no_argument, nullptr, strict},
    {"make", no_argument, nullptr, 'm'},
    {"split", no_argument, nullptr, split},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, version},
    {nullptr, 0, nullptr, 0},
};

// Takes the option that getopt_long returned, with its argument.
void
take_option(int c, Options &o, Forms &g, Output &output)
{
	switch (c) {
	case 'j': {
		auto j = whole_number(optarg, 1024);
		if (!j || *j == 0)
			errx(2,
			     "-j must be a whole number from 1 to 1024, not "
			     "\"%s\"",
			     escaped(optarg).c_str());
		o.jobs = int(*j);
		break;
	}
	case part:
		g.part = optarg;
		break;
	case format:
		g.format = optarg;
		break;
	case 'c':
		g.checking = true;
		break;
	case 'H':
		o.with_filename = true;
		break;
	case quiet:
		o.check.quiet = true;
		break;
	case status:
		o.check.status = true;
		break;
	case strict:
		o.check.strict = true;
		break;
	case 'm':
		g.making = true;
		break;
	case split:
		g.splitting = true;
		break;
	case 'h':
		// usage() does not return, so this case does not run on into the next.
		usage(0, output);
	case version:
		output.print("doubling-chain-seed %s\n",
		             DOUBLING_CHAIN_VERSION);
		output.close();
		std::exit(0);
	default: // getopt has said what is wrong
		usage(2, output);
	}
}

// Whether a command line's element is an operand where an option could
// start: after --make or --split, a negative number is one, for SECOND, N
// or P to refuse.
bool
operand(const char *a, const Forms &g)
{
	// A lone "-" is an operand, standard input. After --make, "-5" is one too and reaches
	// number(), whose message names the operand that is wrong; before --make it goes to
	// getopt_long, which knows no option 5.
	return a[0] != '-' || a[1] == '\0' ||
	       ((g.making || g.splitting) && a[1] >= '0' && a[1] <= '9');
}

// The operands, in order, with the options among them taken: getopt_long
// stops at each operand, which is kept, and goes on after it.
std::vector<const char *>
read_command_line(int argc, char *argv[], Options &o, Forms &g, Output &output)
{
	std::vector<const char *> operands;
	bool fresh = true; // at the start of an element, not within one
	while (optind < argc) {
		const char *a = argv[optind];
		// All that follows "--" is an operand, whatever it starts with: "-- -c" names a file "-c".
		if (fresh && std::strcmp(a, "--") == 0) {
			operands.insert(operands.end(), argv + optind + 1,
			                argv + argc);
			break;
		}
		if (fresh && operand(a, g)) {
			operands.push_back(a);
			optind++;
			continue;
		}
		int before = optind;
		// The leading "+" keeps getopt_long from reordering argv, which this loop relies on as it
		// steps optind over the operands itself.
		int c = getopt_long(argc, argv, "+cHj:mh", options, nullptr);
		// optind stays put while letters of a cluster are left: for "-cH" the first call returns
		// 'c' and leaves optind, so the next turn goes straight back to getopt_long, which returns
		// 'H' and moves on.
		fresh = optind != before;
		take_option(c, o, g, output);
	}
	return operands;
}

} // namespace

Options
parse_options(int argc, char *argv[], Output &output)
{
	Options o;
	Forms g;
	o.operands = read_command_line(argc, argv, o, g, output);
	if (g.making && g.checking)
		errx(2, "--make and --check cannot be used together");
	if (g.splitting && (g.making || g.checking))
		errx(2, "--split and --%s cannot be used together",
		     g.making ? "make" : "check");
	// One message names one option, the first in this order: --quiet and --strict without --check
	// complain of --quiet alone.
	if ((o.check.quiet || o.check.status || o.check.strict) && !g.checking)
		errx(2, "--%s is only for --check",
		     o.check.quiet    ? "quiet"
		     : o.check.status ? "status"
		                      : "strict");
	if ((g.part || g.format) && !g.making)
		errx(2, "--%s is only for --make", g.part ? "part" : "format");
	if (g.splitting) {
		// take_option() refuses a JOBS of 0, so a jobs other than 0 shows that -j was given.
		if (o.jobs != 0 || o.with_filename)
			errx(2, "-%s is not for --split",
			     o.jobs != 0 ? "j" : "H");
		o.form = Options::Form::split;
		split_operands(o, o.operands);
		return o;
	}
	if (g.making) {
		o.form = Options::Form::make;
		make_operands(o, o.operands, g.part);
		o.format = format_of(g.format);
		return o;
	}
	o.form = g.checking ? Options::Form::check : Options::Form::tell;
	// Only the check and tell forms come this far, and both read standard input by default; --make
	// and --split have returned above, so they count their operands just as typed.
	if (o.operands.empty())
		o.operands.push_back("-");
	return o;
}

} // namespace doubling_chain::seed_tool
