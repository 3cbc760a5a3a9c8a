// The graph of a second made again, whole or a part of it.
#pragma once

namespace make
{

// Writes to standard output the lines of the sources first to last - 1 of
// the graph that doubling-chain n writes when it starts in the second
// seed, and closes standard output. Returns false, errno saying why, at
// the first write that fails, or if the close does. Nothing to write
// succeeds, whatever standard output is.
bool write(unsigned seed, int n, int first, int last);

} // namespace make
