// The graph of a second made again as numbers: its edges' sources,
// targets and weights, in the order of its lines.
#pragma once

#include "base/progress.h"
#include "chain/parts.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace doubling_chain::make
{

// Fills source, target and weight, each of the part's line count, with
// its edges, on the settings' threads, each the first to touch the share
// it fills; its progress is the lines made, of the part's.
void fill_edges(unsigned seed, const chain::Part &part, int32_t *source,
                int32_t *target, uint16_t *weight,
                const base::Settings &settings);

// Where the edges go, in order, in blocks, called by one thread at a
// time; false stops the making.
using EdgeSink =
    std::function<bool(const int32_t *source, const int32_t *target,
                       const uint16_t *weight, size_t count)>;

// Hands the sink the part's edges; false once the sink has returned
// false.
bool hand_edges(unsigned seed, const chain::Part &part, const EdgeSink &sink,
                const base::Settings &settings);

} // namespace doubling_chain::make
