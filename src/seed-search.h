// The search for the seed whose rand() draws a graph's first weights.
#pragma once

#include <cstdint>
#include <optional>

namespace seed_search
{

// The first seed, in the order start, start - 1, ..., 0, 2^32 - 1, ...,
// start + 1, after whose srand the weights rand() % 999 + 1 are
// weights[0..count), count being at most chain::search_weights; else the
// first that draws the first chain::fewest_weights of them; nothing if no
// seed does. One pass over the seeds answers both. On a terminal it shows
// its progress after a second.
std::optional<uint32_t> search(uint32_t start, const unsigned *weights,
                               int count);

} // namespace seed_search
