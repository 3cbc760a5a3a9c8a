// The lines of a list read one at a time, each only up to the longest that
// a list line can be: a longer one is read past to its line feed in
// constant memory, and said to be too long.
#pragma once

#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

namespace doubling_chain::lists
{

// Two numbers of 10 digits, a part field of 21, the spaces, a backslash
// before and a carriage return after, and a name of up to PATH_MAX bytes
// escaped, which doubles each at the most, after "./".
constexpr size_t longest_line = 64 + 2 * PATH_MAX;

class ListReader
{
      public:
	explicit ListReader(FILE *f) : f(f)
	{
	}

	enum class Got { line, too_long, end };

	// The next line, without its line feed nor one carriage return
	// before it, as a list written on Windows has: into text, valid
	// until the next call; of a line too long, its first longest_line
	// bytes, the rest read past at the next call. Fails, status 2, with
	// the reason where a read does.
	Got next(std::string_view &text);

	// The number of the line last got, from 1.
	long long number() const
	{
		return at;
	}

      private:
	FILE *f;
	std::string line;
	long long at = 0;
	bool long_line = false; // the last line was too long
};

} // namespace doubling_chain::lists
