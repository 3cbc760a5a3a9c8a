// --make's status line and the terminals it may land on: shown where the
// lines go to a slow pipe or to another terminal, not where they go to
// the same one; and erased when a reader gone ends the run by SIGPIPE,
// which the shell still sees.
#include "support/seed_fixtures.h"

#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <regex>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace
{

const std::string s = std::to_string(fixture_second);

// Every line shown is --make's, of so many lines, from 0 to 100 % and
// never back, the first at 0 % where first_none; the last is erased, and
// nothing comes after it.
void
expect_made(const Result &r, const std::string &lines = "[0-9]+",
            bool first_none = false)
{
	Shown sh = shown(r.err, "made");
	ASSERT_GE(sh.lines.size(), 1u) << r.err;
	int last = 0;
	for (const std::string &l : sh.lines) {
		std::smatch m;
		const std::string text = trimmed(l);
		ASSERT_TRUE(std::regex_match(
		    text, m,
		    std::regex("doubling-chain-seed: made ([0-9]{1,3})% of " +
		               lines + " lines")))
		    << l;
		int percent = std::stoi(m[1]);
		EXPECT_LE(percent, 100) << l;
		EXPECT_GE(percent, last) << l;
		if (first_none && &l == &sh.lines[0]) {
			EXPECT_EQ(percent, 0) << l;
		}
		last = percent;
	}
	EXPECT_EQ(sh.erases.size(), 1u) << r.err;
	EXPECT_EQ(sh.after, "") << r.err;
}

// A command of the shell, standard error on a terminal.
Invocation
on_terminal(const std::string &command)
{
	Invocation opt;
	opt.program = "/bin/bash";
	opt.args = {"-c", "set -euo pipefail\n" + user_env() + command};
	opt.err_on_terminal = true;
	return opt;
}

// Into a pipe that a reader leaves for a while, --make shows how far it
// has come, in lines of the graph or the part, once a second has passed,
// on every thread or one. Where the line comes while the reader is held
// up, no chunk has gone out: it says 0 %. Where no thread can start, this
// one makes the chunks and shows the line itself. Into the terminal
// itself, whose lines take seconds to go through, nothing. The rows wait,
// and run at once, a thread each.
TEST(SeedTerminals, MakeShowsProgressIntoASlowReader)
{
	const std::string slowly = " | { sleep 1.5; cat > /dev/null; }";
	// Held up again with 100000 bytes of the graph on 6440 vertices to go,
	// more than a pipe holds, all of the second chunk's.
	const std::string last_held =
	    " | { sleep 1.5; head -c " +
	    std::to_string(expected(6440, fixture_second).size() - 100000) +
	    " > /dev/null; sleep 1; cat > /dev/null; }";
	struct Case {
		const char *what;
		std::string command;
		const char *lines; // the lines shown count; none shown: null
		bool first_none = false;
	};
	const Case cases[] = {
	    {"on every CPU",
	     "doubling-chain-seed -j4 --make " + s + " 300000" + slowly,
	     "5175713", true},
	    {"a part on one thread",
	     "doubling-chain-seed -j1 --make " + s + " 300000 --part 2/3" +
	         slowly,
	     "1768928"},
	    {"where no thread can start",
	     limited(19000, "doubling-chain-seed -j2 --make " + s + " 100000" +
	                        slowly),
	     "1568929"},
	    // The last chunk held up: the line after it says 100 %, not
	    // two chunks of lines where the second is short.
	    {"where no thread can start, the last chunk held up",
	     limited(19000, "doubling-chain-seed -j2 --make " + s + " 6440" +
	                        last_held),
	     "75529"},
	    {"METIS's lines of a part on one thread",
	     "doubling-chain-seed -j1 --make " + s +
	         " 300000 --part 3/3 --format metis" + slowly,
	     "100000"},
	    {"into the terminal",
	     "doubling-chain-seed --make " + s + " 300000 1>&2", nullptr},
	};
	std::vector<std::future<Result>> results;
	for (const Case &c : cases)
		results.push_back(std::async(std::launch::async, run,
		                             on_terminal(c.command)));
	for (size_t k = 0; k < std::size(cases); k++) {
		const Case &c = cases[k];
		Result r = results[k].get();
		SCOPED_TRACE(c.what);
		EXPECT_TRUE(r.exited(0)) << r.status << " " << r.err;
		EXPECT_EQ(r.out, "");
		if (c.lines) {
			expect_made(r, c.lines, c.first_none);
			continue;
		}
		EXPECT_EQ(shown(r.err, "made").lines.size(), 0u)
		    << r.err.substr(0, 1000);
		EXPECT_GT(r.seconds, 1.0) << "over too soon to tell";
	}
}

// Standard output a terminal of its own, read only 1.5 s after the start:
// the lines wait, and standard error, another terminal, shows how far
// they have come.
TEST(SeedTerminals, MakeShowsProgressOnAnotherTerminal)
{
	int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
	ASSERT_GE(master, 0);
	ASSERT_EQ(grantpt(master), 0);
	ASSERT_EQ(unlockpt(master), 0);
	char name[64];
	ASSERT_EQ(ptsname_r(master, name, sizeof name), 0);
	// Held open until the run ends, and raw, so that the lines arrive
	// as they were written.
	int slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
	ASSERT_GE(slave, 0);
	struct termios raw;
	tcgetattr(slave, &raw);
	cfmakeraw(&raw);
	tcsetattr(slave, TCSANOW, &raw);
	std::string lines;
	std::thread reader([&] {
		sleep(1);
		usleep(500000);
		char buf[1 << 16];
		ssize_t got;
		while ((got = read(master, buf, sizeof buf)) > 0)
			lines.append(buf, size_t(got));
	});
	Invocation opt = seed_invocation({"-j4", "--make", s, "100000"});
	opt.out_to = name;
	opt.err_on_terminal = true;
	Result r = run(opt);
	close(slave);
	reader.join();
	close(master);
	EXPECT_TRUE(r.exited(0)) << r.status;
	EXPECT_TRUE(lines == expected(100000, fixture_second));
	expect_made(r);
}

// A reader that takes a little and goes: the lines shown are erased
// before SIGPIPE ends the run, on every thread and on one, and the shell
// sees the signal. Elsewhere than a terminal, nothing is shown.
TEST(SeedTerminals, MakeEndedBySigpipeErasesItsLine)
{
	for (const char *jobs : {"-j4", "-j1"}) {
		for (bool terminal : {true, false}) {
			Invocation opt;
			opt.program = "/bin/bash";
			opt.args = {"-c",
			            user_env() + "doubling-chain-seed " +
			                std::string(jobs) + " --make " + s +
			                " 300000 | { sleep 1.5; head -c 1000 > "
			                "/dev/null; }\necho \"status "
			                "${PIPESTATUS[0]}\"\n"};
			opt.err_on_terminal = terminal;
			Result r = run(opt);
			SCOPED_TRACE(std::string(jobs) +
			             (terminal ? " on a terminal" : ""));
			EXPECT_TRUE(r.exited(0)) << r.status;
			EXPECT_EQ(r.out, "status 141\n");
			if (terminal)
				expect_made(r);
			else
				EXPECT_EQ(r.err, "");
		}
	}
}

} // namespace
