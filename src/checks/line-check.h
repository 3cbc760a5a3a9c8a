// The input compared line by line with the lines that the run of a second
// writes, as the run's own code builds them: for a pipe, and for the
// message about a regular file that is not the graph its count makes.
// Each fails, status 1, at the first line where the input stops being
// that graph, with the message that says where.
#pragma once

#include "chain/parts.h"
#include "checks/input.h"

namespace doubling_chain::checks
{

using chain::Part;

// The whole input against the graph of second seed, each weight from
// draw, from the input's start. The count is not known before the last
// line, so every line is taken as whichever of the two lines the order
// allows next it matches, until the lines so far leave one count: from
// there the rest is compared block by block with what the generator's
// writer makes for it. Returns the count.
//
// With a count from a list, listed, the message is where the input stops
// being the graph on that count, unless it is the whole graph on another,
// which the check goes on to find; listed is -1 where no count is given.
template <class Draw>
int by_line(Input &in, unsigned seed, long long listed, Draw draw);

// The same from line x of the graph on count vertices, which the input
// stands at, its lines before it matched, as if the check had come there
// line by line: where the compare of a regular file found the first line
// that differs. Draw is at that line too.
template <class Draw>
int by_line_from(Input &in, unsigned seed, long long listed, Draw draw,
                 int count, long long x);

// The input against the lines of the part, one after another, from line
// x of the graph on, which it stands at, the part's lines before it
// matched.
template <class Draw>
void part_by_line(Input &in, unsigned seed, const Part &part, long long x,
                  Draw draw);

} // namespace doubling_chain::checks
