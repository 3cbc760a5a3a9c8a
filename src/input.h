// The graph being read: a file or standard input, read in blocks into one
// buffer, whose first block stays in place until the first lines' weights
// have been taken from it.
#pragma once

#include "chain.h"

#include <cstddef>
#include <ctime>
#include <sys/types.h>

namespace input
{

// Standard input can be read once, as a graph or as a list: whether it
// still can, and from now on cannot.
bool claim_standard_input();

// Makes the operand the input, "-" standard input; fails if it cannot be
// opened, or standard input has been read already.
void open(const char *operand);
void close();

// As messages name it: the operand, or "standard input".
const char *name();

// A regular file's modification time, or the current time for a pipe.
time_t made();

// Whether the input is a regular file, which can be read again and from
// anywhere; then its descriptor, where it starts (a file read from
// standard input may have been read in part) and its size from there.
bool regular();
int fd();
off_t start();
off_t size();

// The buffer, inline below: the check asks for every line.
struct Buffer {
	char bytes[chain::block];
	size_t pos = 0, end = 0;
	bool eof = false;
};
extern Buffer buffer;

size_t fill(size_t want);

// Makes at least want bytes ready at the read position, unless the input
// ends first, and returns how many are ready; want is at most a block.
inline size_t
ready(size_t want)
{
	if (buffer.end - buffer.pos >= want || buffer.eof)
		return buffer.end - buffer.pos;
	return fill(want);
}

// The bytes ready, and the move past len of them.
inline const char *
at()
{
	return buffer.bytes + buffer.pos;
}

inline void
skip(size_t len)
{
	buffer.pos += len;
}

// Whether the input has ended: what is ready is all there is.
inline bool
ended()
{
	return buffer.eof;
}

// Back to the start of a regular file; or, where nothing has been skipped
// past the first block, to the start of that block.
void rewind();

// To offset bytes from the start of a regular file.
void seek(long long offset);

// On a terminal, when it is due, how far a check has come: at bytes.
void progress(long long at);

// The last len bytes of a regular file, into buf; false if it has fewer.
bool tail(char *buf, size_t len);

} // namespace input
