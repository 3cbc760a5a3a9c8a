// The parts that lists name of each graph: whether, for each second and
// count, they are all the parts of one split, each once.
#pragma once

#include "chain/parts.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace doubling_chain::lists
{

class PartSets
{
      public:
	void add(uint32_t second, const chain::Part &part);

	// One line for each graph whose parts are listed from more than one
	// split, and for each split of it whose parts are not listed, or are
	// listed more than once: empty when every set is whole.
	std::vector<std::string> faults() const;

      private:
	// The k of each part listed, by the graph's second and count, then
	// by the number of parts of its split.
	std::map<std::pair<uint32_t, int>, std::map<int, std::vector<int>>>
	    listed;
};

} // namespace doubling_chain::lists
