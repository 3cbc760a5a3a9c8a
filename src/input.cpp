/*
 * Feeds the checks from one descriptor through one buffer, both kept as shared state that open()
 * sets. The inline ready() calls fill() only when too few bytes are left and the end has not been
 * seen, and fill() moves the unread bytes, so a pointer from at() holds only until then. read_at()
 * and tail() go past the buffer and leave its position alone.
 */
#include "input.h"

#include "failure.h"
#include "status-line.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace input
{

static bool stdin_claimed = false;

static struct {
	int fd = -1; // -1 when closed; 0 for standard input
	off_t start = 0;
	off_t size = -1; // of a regular file, from its start; else -1
	time_t written = 0;
	unsigned long long consumed = 0; // bytes read before the buffer
} in;

Buffer buffer;

bool
claim_standard_input()
{
	bool was = stdin_claimed;
	stdin_claimed = true;
	return !was;
}

void
open(const char *operand)
{
	bool standard = std::strcmp(operand, "-") == 0;
	buffer.pos = buffer.end = 0;
	buffer.eof = false;
	in.consumed = 0;
	in.fd = -1;
	if (standard && !claim_standard_input())
		fail(2, "read already, as an earlier \"-\"");
	int fd = standard ? 0 : ::open(operand, O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		fail(2, "%s", std::strerror(errno));
	in.fd = fd;
	// A file's own time is just after its run started, a pipe's is now.
	struct stat st;
	if (fstat(fd, &st) < 0)
		fail(2, "%s", std::strerror(errno));
	bool reg = S_ISREG(st.st_mode);
	// The position already reached counts as the start: 40 bytes into a file of 100 gives start 40
	// and size 60. A pipe gets -1, which regular() tests.
	in.start = reg ? lseek(fd, 0, SEEK_CUR) : -1;
	in.size = in.start >= 0 ? st.st_size - in.start : -1;
	in.written = reg ? st.st_mtime : std::time(nullptr);
}

void
close()
{
	// Descriptor 0 stays open, as open() did not open it.
	if (in.fd > 0)
		::close(in.fd);
	in.fd = -1;
}

time_t
written_at()
{
	return in.written;
}

bool
regular()
{
	return in.start >= 0;
}

off_t
size()
{
	return in.size;
}

void
progress(long long bytes)
{
	double at = double(bytes);
	if (in.size > 0)
		status_line::show(
		    "checked %.0f%% of %s", 100.0 * at / double(in.size),
		    status_line::size_text(double(in.size)).c_str());
	else
		status_line::show("checked %s",
		                  status_line::size_text(at).c_str());
}

size_t
fill(size_t want)
{
	Buffer &b = buffer;
	std::memmove(b.bytes, b.bytes + b.pos, b.end - b.pos);
	in.consumed += b.pos;
	b.end -= b.pos;
	b.pos = 0;
	// A pipe may give less than want in one read, hence the loop. A want above the buffer's size
	// would end in a read of no bytes, taken for the end.
	while (b.end < want && !b.eof) {
		ssize_t got =
		    read(in.fd, b.bytes + b.end, sizeof b.bytes - b.end);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
			fail(2, "%s", std::strerror(errno));
		b.eof = got == 0;
		b.end += size_t(got);
	}
	if (status_line::on())
		progress((long long)(in.consumed + b.end));
	return b.end;
}

void
rewind()
{
	// Nothing has left the buffer yet, so moving pos back is enough, even for a pipe.
	if (in.consumed == 0) {
		buffer.pos = 0;
		return;
	}
	if (lseek(in.fd, in.start, SEEK_SET) < 0)
		fail(2, "%s", std::strerror(errno));
	buffer.pos = buffer.end = 0;
	buffer.eof = false;
	in.consumed = 0;
}

void
seek(long long offset)
{
	if (lseek(in.fd, in.start + offset, SEEK_SET) < 0)
		fail(2, "%s", std::strerror(errno));
	buffer.pos = buffer.end = 0;
	buffer.eof = false;
	// Progress then counts from the start, and a rewind() after a seek past 0 moves the descriptor
	// back.
	in.consumed = (unsigned long long)offset;
}

ssize_t
read_at(char *buf, size_t len, long long at)
{
	size_t got = 0;
	while (got < len) {
		ssize_t r = pread(in.fd, buf + got, len - got,
		                  in.start + off_t(at) + off_t(got));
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
tail(char *buf, size_t len)
{
	if (!regular() || in.size < off_t(len))
		return false;
	return read_at(buf, len, in.size - off_t(len)) == ssize_t(len);
}

} // namespace input
