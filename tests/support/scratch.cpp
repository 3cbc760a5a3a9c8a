/*
 * Reads and writes whole files as bytes, and ties a fresh directory to the life of a Scratch
 * object, throwing when a write or the directory's creation fails.
 */
#include "scratch.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

static void
fail(const char *what)
{
	throw std::runtime_error(std::string(what) + ": " + strerror(errno));
}

std::string
read_file(const std::string &path)
{
	std::ifstream f(path, std::ios::binary);
	return {std::istreambuf_iterator<char>(f), {}};
}

void
write_file(const std::string &path, const std::string &text)
{
	std::ofstream f(path, std::ios::binary);
	f << text;
	// The stream buffers, so a full disk may show only at this flush.
	if (!f.flush())
		throw std::runtime_error("cannot write " + path);
}

Scratch::Scratch()
{
	const char *tmp = getenv("TMPDIR");
	std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") +
	                  "/doubling-chain-test-XXXXXX";
	if (!mkdtemp(dir.data()))
		fail(("mkdtemp " + dir).c_str());
	path = dir;
}

Scratch::~Scratch()
{
	// Given an error code, remove_all reports a failure there; an exception leaving a destructor
	// would end the program.
	std::error_code ec;
	std::filesystem::remove_all(path, ec);
}

std::string
Scratch::operator/(const std::string &name) const
{
	return path + "/" + name;
}
