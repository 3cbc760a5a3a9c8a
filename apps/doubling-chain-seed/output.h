// Standard output and the other standard descriptors of the seed tool: a
// failed write is never a success, and a descriptor closed at the start is
// never taken by a file opened later. The one owner of standard output:
// its buffering, its writes and its close.
#pragma once

#include <cstddef>

namespace doubling_chain::seed_tool
{

// Standard input, output or error closed at the start is opened on
// /dev/null the wrong way round, input for writing and the others for
// reading: no file opened later takes its place, and using it fails with
// EBADF, as using a closed one does.
void hold_standard_descriptors();

class Output
{
      public:
	// Each line of standard output as it comes, in its place among the
	// messages on standard error.
	Output();

	// A line, or more, as printf writes them; a failed write ends the
	// run, status 2, with the reason the write had. glibc drops a buffer
	// whose write failed, so the close at the end would not fail for it.
	__attribute__((format(printf, 2, 3))) void print(const char *format,
	                                                 ...);

	// Bytes as they are, in blocks that need no stdio buffer: false at
	// a failed write, whose errno error() keeps. Nothing may be printed
	// after them.
	bool put(const char *bytes, size_t size);
	int error() const
	{
		return failed;
	}

	// The end of standard output: a failed write before, or its close,
	// ends the run, status 2, with the reason.
	void close();

      private:
	bool raw = false;
	int failed = 0;
};

} // namespace doubling_chain::seed_tool
