// On a terminal, a check that runs for a second says how far it has come,
// and clears the line at the end; elsewhere it says nothing.
#include "seed_fixtures.h"

#include <gtest/gtest.h>
#include <regex>

namespace
{

TEST(Seed, CheckProgressOnATerminal)
{
	Scratch dir;
	// A graph of an hour ago, from a pipe that stalls for two seconds
	// after its first 100 kB.
	unsigned second = unsigned(time(nullptr)) - 3600;
	std::string path =
	    graph_file(dir, expected(100000, second), second + 3);
	Options opt;
	opt.program = "/bin/bash";
	opt.args = {"-c", "set -euo pipefail\n(head -c 100000 " + quote(path) +
	                      "; sleep 2; tail -c +100001 " + quote(path) +
	                      ") | " + quote(DOUBLING_CHAIN_SEED)};
	const std::string answer = std::to_string(second) + " 100000\n";
	for (bool terminal : {true, false}) {
		opt.err_on_terminal = terminal;
		Result r = run(opt);
		EXPECT_TRUE(r.exited(0)) << r.err;
		EXPECT_EQ(r.out, answer);
		if (!terminal) {
			EXPECT_EQ(r.err, "");
			continue;
		}
		const std::string shown = "\rdoubling-chain-seed: checked ";
		size_t at = r.err.find(shown);
		ASSERT_NE(at, std::string::npos) << r.err;
		// What has been read, 100 kB or more, as people read
		// sizes.
		std::string said =
		    r.err.substr(at, r.err.find('\r', at + 1) - at);
		EXPECT_TRUE(std::regex_match(
		    said, std::regex("\rdoubling-chain-seed: checked "
		                     "[1-9][0-9]{2}[.][0-9] kB|"
		                     "\rdoubling-chain-seed: checked "
		                     "[1-9][0-9]?[.][0-9] MB")))
		    << said;
		const std::string erased = "\r" + std::string(60, ' ') + "\r";
		ASSERT_GE(r.err.size(), erased.size());
		EXPECT_EQ(r.err.substr(r.err.size() - erased.size()), erased)
		    << r.err;
	}
}

} // namespace
