// Chunks of a part's lines made on threads, each into a slot of its own,
// and handed on in order: whichever thread makes the next chunk to go out
// hands it on, and those after it that are ready.
#pragma once

#include "base/progress.h"

#include <cstddef>
#include <functional>

namespace doubling_chain::make
{

// The room of a slot: a chunk's lines, as text or as numbers.
constexpr size_t chunk_room = size_t(1) << 20;

struct Chunks {
	long long first_line, lines; // among the graph's, and how many
	long long chunk_lines, count;
	// Makes the chunk's lines, count of them from line at of the graph,
	// into room, which has chunk_room bytes; returns what hand() is to
	// be told of them.
	std::function<size_t(long long at, long long count, char *room)> fill;
	// Hands them on; false stops.
	std::function<bool(const char *room, size_t made)> hand;
};

// Makes and hands on the chunks on up to threads threads, three slots a
// thread, fewer threads where the memory for their slots is not there;
// its progress is the lines handed on. False once hand has said false.
bool hand_in_order(const Chunks &chunks, int threads,
                   const base::Report &report);

} // namespace doubling_chain::make
