/*
 * Serves one input, a descriptor or bytes in memory, through a window from pos to end over data.
 * Callers ask ready() for bytes, look at them through at() and skip() past them; fill() slides
 * what is left to the front and reads more behind it. The offset of the read position is consumed
 * + pos, which seek() and rewind() reset, while read_at() and tail() leave it alone.
 */
#include "checks/input.h"

#include "base/failure.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace doubling_chain::checks
{

using base::fail;
using base::Kind;

namespace
{

[[noreturn]] void
unreadable()
{
	fail(2, Kind::unreadable, 0, "%s", std::strerror(errno));
}

} // namespace

Input::Input(int fd, bool owned)
    : fd(fd), owned(owned), buffer(new char[chain::block])
{
	data = buffer.get();
	// A file's own time is just after its run started, a pipe's is now.
	struct stat st;
	if (fstat(fd, &st) < 0)
		unreadable();
	bool reg = S_ISREG(st.st_mode);
	start = reg ? lseek(fd, 0, SEEK_CUR) : -1;
	// Offsets count from where the descriptor stands: a file of 1000 bytes already read to 200 has
	// size 800. A pipe keeps -1, which regular() tests.
	size_ = start >= 0 ? st.st_size - start : -1;
	written = reg ? st.st_mtime : std::time(nullptr);
}

Input::Input(std::string bytes)
    : size_((long long)bytes.size()), written(std::time(nullptr)),
      held(std::move(bytes))
{
	data = held.data();
	end = held.size();
	// With eof set, ready() never calls fill(), which needs the buffer that bytes in memory lack.
	eof = true;
}

Input
Input::file(const std::string &path)
{
	int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		unreadable();
	// A constructor that throws runs no destructor, so the descriptor is closed here.
	try {
		return Input(fd, true);
	} catch (...) {
		::close(fd);
		throw;
	}
}

Input
Input::descriptor(int fd)
{
	return Input(fd, false);
}

Input
Input::bytes(std::string bytes)
{
	return Input(std::move(bytes));
}

Input::Input(Input &&o) noexcept
    : fd(o.fd), owned(o.owned), start(o.start), size_(o.size_),
      written(o.written), consumed(o.consumed), buffer(std::move(o.buffer)),
      held(std::move(o.held)), pos(o.pos), end(o.end), eof(o.eof),
      watch(o.watch)
{
	// A short string's bytes may lie inside the object itself, so data must point into the new
	// one.
	data = fd >= 0 ? buffer.get() : held.data();
	o.fd = -1;
	o.owned = false;
}

Input::~Input()
{
	if (owned)
		::close(fd);
}

size_t
Input::fill(size_t want)
{
	char *b = buffer.get();
	std::memmove(b, b + pos, end - pos);
	consumed += pos;
	end -= pos;
	pos = 0;
	while (end < want && !eof) {
		ssize_t got = read(fd, b + end, chain::block - end);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
			unreadable();
		eof = got == 0;
		end += size_t(got);
	}
	tell((long long)(consumed + end));
	return end;
}

void
Input::rewind()
{
	// The first block is still in the buffer, so even a pipe can go back.
	if (consumed == 0) {
		pos = 0;
		return;
	}
	seek(0);
}

void
Input::seek(long long offset)
{
	if (fd < 0) {
		pos = size_t(offset);
		return;
	}
	if (lseek(fd, start + offset, SEEK_SET) < 0)
		unreadable();
	pos = end = 0;
	eof = false;
	consumed = (unsigned long long)offset;
}

ssize_t
Input::read_at(char *buf, size_t len, long long at) const
{
	if (fd < 0) {
		if (at >= size_)
			return 0;
		size_t got = std::min(len, size_t(size_ - at));
		std::memcpy(buf, held.data() + at, got);
		return ssize_t(got);
	}
	size_t got = 0;
	while (got < len) {
		// pread leaves the descriptor's own offset, which fill() reads from, where it is.
		ssize_t r = pread(fd, buf + got, len - got,
		                  start + off_t(at) + off_t(got));
		if (r < 0 && errno == EINTR)
			continue;
		if (r < 0)
			return -1;
		if (r == 0)
			break;
		got += size_t(r);
	}
	return ssize_t(got);
}

bool
Input::tail(char *buf, size_t len) const
{
	if (!regular() || size_ < (long long)len)
		return false;
	return read_at(buf, len, size_ - (long long)len) == ssize_t(len);
}

} // namespace doubling_chain::checks
