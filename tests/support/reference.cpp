/*
 * Makes the reference edge list line by line and compares texts by their lines. expected() reseeds
 * the process-wide rand(), so calls that overlap in threads would mix their draws.
 */
#include "reference.h"

#include <cstdio>
#include <cstdlib>

std::string
expected(long long n, unsigned seed, long long max_lines)
{
	std::string s;
	char line[64];
	srand(seed);
	// For n = 4 the pairs are 1-2, 1-3, 2-3, 2-4 and 3-4, one draw each in that order.
	for (long long i = 1; i <= n; i++)
		for (long long d = 1; i + d <= n; d *= 2) {
			// Counting down from -1 moves away from 0, so the default never cuts; 0 returns an
			// empty text.
			if (max_lines-- == 0)
				return s;
			snprintf(line, sizeof line, "v%lld v%lld %d\n", i,
			         i + d, rand() % 999 + 1);
			s += line;
		}
	return s;
}

std::vector<std::string>
lines(const std::string &text)
{
	std::vector<std::string> v;
	size_t at = 0, nl;
	while ((nl = text.find('\n', at)) != std::string::npos) {
		v.push_back(text.substr(at, nl - at));
		at = nl + 1;
	}
	if (at < text.size())
		v.push_back(text.substr(at)); // an unfinished last line
	return v;
}

std::string
joined(const std::vector<std::string> &lines)
{
	std::string s;
	for (const std::string &l : lines)
		s += l + "\n";
	return s;
}

std::string
first_difference(const std::string &got, const std::string &want)
{
	if (got == want)
		return "";
	// Texts that differ only in the last line feed split alike, and both sides then show (the
	// end).
	std::vector<std::string> g = lines(got), w = lines(want);
	size_t k = 0;
	while (k < g.size() && k < w.size() && g[k] == w[k])
		k++;
	auto show = [](const std::vector<std::string> &v, size_t k) {
		return k < v.size() ? "\"" + v[k] + "\"" : "(the end)";
	};
	return "line " + std::to_string(k + 1) + ": got " + show(g, k) +
	       ", want " + show(w, k) + " (" + std::to_string(g.size()) +
	       " lines, want " + std::to_string(w.size()) + ")";
}
