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

// When the input was written: a regular file's modification time, or the
// current time for a pipe, which is being written now.
time_t written_at();

// Whether the input is a regular file, which can be read again and from
// anywhere; then its size from where it starts (a file read from standard
// input may have been read in part).
bool regular();
off_t size();

// Reads len bytes from offset at of a regular file, or as many as there
// are, without moving the position that the buffer reads from: any thread
// may. Returns how many, or -1 with errno set.
ssize_t read_at(char *buf, size_t len, long long at);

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
