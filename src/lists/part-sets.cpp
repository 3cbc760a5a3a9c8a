/*
 * Collects the part numbers listed for each graph and split, and turns gaps and repeats among them
 * into warning lines. add() only files a number away; faults() does the checking, walking a sorted
 * copy of each split's numbers once. The maps are ordered, so warnings come by second, then count,
 * then split, whatever the order of listing.
 */
#include "lists/part-sets.h"

#include "base/text.h"

#include <algorithm>

namespace doubling_chain::lists
{

using base::formatted;
using base::vertices;

namespace
{

// Runs of numbers, first and last, as a message lists them, "3, 7, 10 to
// 12", and how many they are.
struct Runs {
	std::vector<std::pair<long long, long long>> runs;
	long long count = 0;

	// Ranges must come in ascending order without overlap, since only the last run is looked at
	// for joining.
	void add(long long first, long long last)
	{
		if (first > last)
			return;
		if (!runs.empty() && runs.back().second + 1 == first)
			runs.back().second = last;
		else
			runs.push_back({first, last});
		count += last - first + 1;
	}

	std::string text() const
	{
		std::string s;
		for (auto [first, last] : runs) {
			s += s.empty() ? "" : ", ";
			s += std::to_string(first);
			if (last > first)
				s += (last == first + 1 ? ", " : " to ") +
				     std::to_string(last);
		}
		return s;
	}
};

// "parts 3, 7 of 64 ... are", or "part 3 of 64 ... is".
std::string
parts_of(const Runs &r, int p, const std::string &graph, const char *what)
{
	bool one = r.count == 1;
	return formatted("WARNING: part%s %s of %d of %s %s %s", one ? "" : "s",
	                 r.text().c_str(), p, graph.c_str(), one ? "is" : "are",
	                 what);
}

} // namespace

void
PartSets::add(uint32_t second, const chain::Part &part)
{
	listed[{second, part.n}][part.p].push_back(part.k);
}

std::vector<std::string>
PartSets::faults() const
{
	std::vector<std::string> said;
	for (const auto &[graph, splits] : listed) {
		const std::string of =
		    formatted("the graph of second %u on %s", graph.first,
		              vertices(graph.second).c_str());
		if (splits.size() > 1) {
			std::string counts;
			size_t k = 0;
			// k is already one past this split's index when compared with the size, so the last
			// gets " and ": "8, 16 and 64".
			for (const auto &split : splits)
				counts += (k++ == 0             ? ""
				           : k == splits.size() ? " and "
				                                : ", ") +
				          std::to_string(split.first);
			said.push_back("WARNING: " + of +
			               " is listed in parts of more than one "
			               "split, into " +
			               counts + " parts");
		}
		for (const auto &[p, listed_ks] : splits) {
			std::vector<int> ks = listed_ks;
			std::sort(ks.begin(), ks.end());
			Runs missing, twice;
			long long next = 1;
			for (size_t i = 0; i < ks.size(); i++) {
				// For 1, 2, 2, 5 of 8, the second 2 asks for 3 to 1, which add() drops, and 5 for
				// 3 to 4.
				missing.add(next, ks[i] - 1);
				// True only at the second of equal numbers, so 5, 5, 5 is named once.
				if (i > 0 && ks[i] == ks[i - 1] &&
				    (i < 2 || ks[i - 1] != ks[i - 2]))
					twice.add(ks[i], ks[i]);
				next = ks[i] + 1LL;
			}
			// The tail after the highest number listed: 6 to 8 in that example.
			missing.add(next, p);
			if (missing.count > 0)
				said.push_back(
				    parts_of(missing, p, of, "not listed"));
			if (twice.count > 0)
				said.push_back(parts_of(
				    twice, p, of, "listed more than once"));
		}
	}
	return said;
}

} // namespace doubling_chain::lists
