// The plain reference of a graph, worked out from srand and rand as the
// generator's loop would, and texts cut into lines and compared.
#pragma once

#include <string>
#include <vector>

// The edge list for n, weighted from rand() after srand(seed), cut after
// max_lines lines: the plain reference the program must match byte for byte.
std::string expected(long long n, unsigned seed, long long max_lines = -1);

std::vector<std::string> lines(const std::string &text);
// The lines again, each ended by a line feed.
std::string joined(const std::vector<std::string> &lines);

// "" when the texts are equal, else the first line where they differ, as
// a short message: a failure must not print megabytes.
std::string first_difference(const std::string &got, const std::string &want);
