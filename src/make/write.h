// The graph of a second made again, whole or a part of it.
#pragma once

#include "base/progress.h"
#include "chain/parts.h"
#include "formats/formats.h"

#include <cstddef>
#include <functional>

namespace doubling_chain::make
{

// Where the bytes go, in order, in blocks, called by one thread at a time;
// false stops the making.
using Sink = std::function<bool(const char *bytes, size_t size)>;

// Hands the sink the bytes of the part of the graph that doubling-chain n
// writes when it starts in the second seed, in order, on the settings'
// threads; its progress is the lines made, of the part's. Returns false
// once the sink has returned false, and makes no more.
bool write(unsigned seed, const chain::Part &part, const Sink &sink,
           const base::Settings &settings);

// The same in another format: part 1 starts with the format's header, of
// the whole graph's counts, so that the parts of any format, one after
// the other, are the whole. METIS's part holds the lines of its vertices.
bool write(unsigned seed, const chain::Part &part, formats::Format format,
           const Sink &sink, const base::Settings &settings);

} // namespace doubling_chain::make
