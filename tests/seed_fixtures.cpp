/*
 * Writes graph files with a chosen time, runs doubling-chain-seed on them directly or through a
 * shell, and alters the weight that ends a line.
 */
#include "seed_fixtures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

std::string
graph_file(const Scratch &dir, const std::string &text, time_t mtime,
           const std::string &name)
{
	std::string path = dir / name;
	write_file(path, text);
	// Set after the write, which would itself move the modification time.
	struct timespec t[2] = {{mtime, 0}, {mtime, 0}};
	if (utimensat(AT_FDCWD, path.c_str(), t, 0) != 0)
		throw std::runtime_error("cannot set the time of " + path);
	return path;
}

Options
seed_options(std::vector<std::string> args, const std::string &in,
             int timeout_seconds)
{
	Options opt;
	opt.program = DOUBLING_CHAIN_SEED;
	opt.args = std::move(args);
	opt.in_from = in;
	opt.timeout_seconds = timeout_seconds;
	return opt;
}

Result
seed(std::vector<std::string> args, const std::string &in, int timeout_seconds)
{
	return run(seed_options(std::move(args), in, timeout_seconds));
}

Result
shell_in(const Scratch &dir, const std::string &command, int timeout_seconds)
{
	return shell(user_env() + "cd " + quote(dir.path) + "\n" + command +
	                 " || exit $?",
	             timeout_seconds);
}

void
expect_found(const std::string &path, const std::string &answer,
             int timeout_seconds)
{
	// By name, as "-" and with no operand, the last two from standard input: one answer for all.
	for (const Result &r : {seed({path}, "/dev/null", timeout_seconds),
	                        seed({"-"}, path, timeout_seconds),
	                        seed({}, path, timeout_seconds)})
		expect_run(r, 0, answer + "\n", "", answer);
}

// 209 becomes 210 and 999 wraps to 1, so a weight from 1 to 999 always changes and stays in that
// range. A line feed at the end would be lost.
std::string
other_weight(const std::string &line)
{
	size_t at = line.rfind(' ') + 1;
	return line.substr(0, at) +
	       std::to_string(std::stoi(line.substr(at)) % 999 + 1);
}

void
set_weight(std::string &line, const std::string &w)
{
	line = line.substr(0, line.rfind(' ') + 1) + w;
}
