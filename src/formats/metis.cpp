#include "formats/metis.h"

namespace doubling_chain::formats
{

Vertices
vertices_of(const chain::Part &part)
{
	bool last = part.k == part.p;
	return {part.first, part.last + (last && part.n >= 1)};
}

} // namespace doubling_chain::formats
