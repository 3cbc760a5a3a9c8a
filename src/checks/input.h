// The graph being read: a file, a descriptor or bytes held in memory, read
// in blocks into a buffer of its own, whose first block stays in place
// until the first lines' weights have been taken from it. The one owner of
// the position that the check reads from.
#pragma once

#include "base/progress.h"
#include "chain/lines.h"

#include <cstddef>
#include <ctime>
#include <memory>
#include <string>
#include <sys/types.h>

namespace doubling_chain::checks
{

class Input
{
      public:
	// The file at path, opened to read; fails, status 2, if it cannot
	// be.
	static Input file(const std::string &path);
	// An open descriptor, read from where it stands and not closed.
	static Input descriptor(int fd);
	static Input bytes(std::string bytes);

	Input(Input &&other) noexcept;
	Input &operator=(Input &&) = delete;
	~Input();

	// When the input was written: a regular file's modification time,
	// or the current time for a pipe, which is being written now, and for
	// bytes in memory.
	time_t written_at() const
	{
		return written;
	}

	// Whether the input can be read again and from anywhere, as a
	// regular file and bytes in memory can; then its size from where it
	// starts (a file read from standard input may have been read in
	// part), else -1.
	bool regular() const
	{
		return size_ >= 0;
	}
	long long size() const
	{
		return size_;
	}

	// Reads len bytes from offset at, or as many as there are, without
	// moving the position that the buffer reads from: any thread may.
	// Returns how many, or -1 with errno set.
	ssize_t read_at(char *buf, size_t len, long long at) const;

	// The last len bytes of a regular input, into buf; false if it has
	// fewer.
	bool tail(char *buf, size_t len) const;

	// Makes at least want bytes ready at the read position, unless the
	// input ends first, and returns how many are ready; want is at most
	// a block. Fails, status 2, where a read does.
	size_t ready(size_t want)
	{
		if (end - pos >= want || eof)
			return end - pos;
		return fill(want);
	}

	// The bytes ready, and the move past len of them.
	const char *at() const
	{
		return data + pos;
	}
	void skip(size_t len)
	{
		pos += len;
	}

	// Whether the input has ended: what is ready is all there is.
	bool ended() const
	{
		return eof;
	}

	// Back to the start of a regular input; or, where nothing has been
	// skipped past the first block, to the start of that block.
	void rewind();

	// To offset bytes from the start of a regular input.
	void seek(long long offset);

	// Tells progress how far the reads have come, at each one, until
	// told nullptr.
	void report_to(base::Progress *progress)
	{
		watch = progress;
	}
	// The bytes checked so far, done of the input's size.
	void tell(long long done) const
	{
		if (watch)
			watch->tell(done, size_);
	}

      private:
	Input(int fd, bool owned);
	explicit Input(std::string bytes);

	size_t fill(size_t want);

	int fd = -1; // -1 for bytes held in memory
	bool owned = false;
	off_t start = 0;
	long long size_ = -1;
	time_t written = 0;
	unsigned long long consumed = 0; // bytes read before the buffer
	std::unique_ptr<char[]> buffer;  // a block, for a descriptor
	std::string held;                // the bytes held in memory
	const char *data = nullptr;      // the buffer, or the bytes held
	size_t pos = 0, end = 0;
	bool eof = false;
	base::Progress *watch = nullptr;
};

} // namespace doubling_chain::checks
