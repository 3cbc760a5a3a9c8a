// Runs of lines, as the generator's writer or the certain steps make them,
// compared with the input where it stands: the lines matched so far, and
// where a run and the input part, as a message says it.
#pragma once

#include "chain/line-bytes.h"
#include "checks/input.h"
#include "checks/verdicts.h"

#include <cstring>
#include <string>

namespace doubling_chain::checks
{

struct RunCompare {
	Input &in;
	long long line = 0; // the lines matched
	// The bytes of the line under way that runs compared before have
	// matched, for a message.
	std::string tail;

	// Whether the bytes want[0..len) are what the input holds where it
	// stands, nothing counted; moves past them if they are. memcmp is
	// many times faster than a search for where they differ, which only
	// a failure needs.
	__attribute__((always_inline)) bool same_bytes(const char *want,
	                                               size_t len)
	{
		if (in.ready(len) < len || std::memcmp(in.at(), want, len) != 0)
			return false;
		in.skip(len);
		return true;
	}

	// Whether the run want[0..len), made_lines lines when that is known,
	// is what the input holds where it stands; moves past it if it is. A
	// run may end within a line, whose rest then follows it in memory.
	__attribute__((always_inline)) bool
	matches(const char *want, size_t len, long long made_lines = -1)
	{
		if (len == 0) // the writer's last block may be empty
			return true;
		if (!same_bytes(want, len))
			return false;
		line +=
		    made_lines >= 0 ? made_lines : chain::lines_in(want, len);
		// Only a block of the writer's ends within a line.
		if (want[len - 1] == '\n') {
			tail.clear();
		} else {
			const char *nl = (const char *)memrchr(want, '\n', len);
			if (nl)
				tail.assign(nl + 1, want + len);
			else
				tail.append(want, len);
		}
		return true;
	}

	// Where a run that matches() found not the same parts from the input:
	// the line there differs, or the input ends before or within it. The
	// verdict that says so, with the input moved to that line.
	base::Failure parted(const char *want, size_t len, const Verdicts &say);
};

} // namespace doubling_chain::checks
