// Standard output and the other standard descriptors of the seed tool: a
// failed write is never a success, and a descriptor closed at the start is
// never taken by a file opened later.
#pragma once

namespace output
{

// Standard input, output or error closed at the start is opened on
// /dev/null the wrong way round, input for writing and the others for
// reading: no file opened later takes its place, and using it fails with
// EBADF, as using a closed one does.
void hold_standard_descriptors();

// Each line of standard output as it comes, in its place among the
// messages on standard error.
void by_lines();

// After each line of standard output: a failed write ends the run, status
// 2, with the reason the write had. glibc drops a buffer whose write
// failed, so the close at the end would not fail for it.
void written();

// The end of standard output: written(), then its close, checked.
void close();

} // namespace output
