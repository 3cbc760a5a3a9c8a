// The search for the seed whose rand() draws a graph's first weights.
#pragma once

#include "base/progress.h"
#include "search/sweep.h"

#include <cstdint>
#include <optional>

namespace doubling_chain::search
{

// The first seed of the sweep after whose srand the weights rand() % 999
// + 1 are weights[0..count), count being at most chain::search_weights;
// else the first that draws the first chain::fewest_weights of them;
// nothing if no seed does. One pass over the seeds answers both. Its
// progress is the pieces searched, of the sweep's.
std::optional<uint32_t> seed_of(const Sweep &sweep, const unsigned *weights,
                                int count, const base::Settings &settings);

} // namespace doubling_chain::search
