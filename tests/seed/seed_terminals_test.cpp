// --make's status line and the terminals it may land on: shown where the
// lines go to another terminal, as to a pipe; and erased when a reader
// gone ends the run by SIGPIPE, which the shell still sees.
#include "support/seed_fixtures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <regex>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace
{

const std::string s = std::to_string(fixture_second);

// Every line shown is --make's, and the last is erased: nothing after it.
void
expect_made(const Result &r)
{
	Shown sh = shown(r.err, "made");
	ASSERT_GE(sh.lines.size(), 1u) << r.err;
	for (const std::string &l : sh.lines)
		EXPECT_TRUE(std::regex_match(
		    trimmed(l),
		    std::regex("doubling-chain-seed: made [0-9]{1,3}% of "
		               "[0-9]+ lines")))
		    << l;
	EXPECT_EQ(sh.erases.size(), 1u) << r.err;
	EXPECT_EQ(sh.after, "") << r.err;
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
