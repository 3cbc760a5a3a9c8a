// Files and folders of a test's own: read and written whole, in a folder
// removed however the test ends.
#pragma once

#include <string>

// The whole file, or "" if it cannot be read.
std::string read_file(const std::string &path);
void write_file(const std::string &path, const std::string &text);

// A new empty directory under $TMPDIR (or /tmp), removed with everything
// in it when the test ends, however it ends.
struct Scratch {
	std::string path;
	Scratch();
	~Scratch();
	Scratch(const Scratch &) = delete;
	Scratch &operator=(const Scratch &) = delete;
	std::string operator/(const std::string &name) const;
};
