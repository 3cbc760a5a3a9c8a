// The check of a graph against the run of a second, and the reading of the
// first weights that tell the second.
#pragma once

#include <ctime>

namespace graph_check
{

// The first lines' weights that the search compares: four are the fewest
// that hold more than the seed's 32 bits (log2 999 is about 9.96), and
// more make a chance match vanishingly rare at no cost, as nearly every
// seed is rejected at the first weight.
constexpr int fewest_weights = 4;
constexpr int most_weights = 16;

// What a check ends with when the input is not what the run wrote, or
// cannot be read: the message has been said, and this is its status.
struct Failure {
	int status;
};

// One line on standard error about the input, "doubling-chain-seed: NAME:
// ...", then Failure with the status: 1 when the graph is not what its
// second wrote, 2 when it cannot be told or read.
[[noreturn]] __attribute__((format(printf, 2, 3))) void
fail(int status, const char *format, ...);

// Makes the file at path, or standard input when path is null, the input,
// named name in messages.
void open_input(const char *name, const char *path);
void close_input();

// A regular file's modification time, or the current time for a pipe.
time_t input_time();

// Reads the weights of the first lines, as many as the search can use,
// into weights and returns how many; fails when the input already stops
// being any second's graph, or cannot tell its second, before that.
int first_weights(unsigned *weights);

// Compares the whole input with the graph of second seed and returns its
// vertex count; n, if not -1, is the count it is expected to have, which
// only makes the check of a regular file faster. Fails at the first line
// that differs.
int check(unsigned seed, int n = -1);

} // namespace graph_check
