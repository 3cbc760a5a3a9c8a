// How many threads the seed tool's work may use: the count given with -j,
// or else one for each CPU the process may run on, which taskset can hold
// it to fewer of.
#pragma once

namespace jobs
{

void limit(int threads);
int count();

} // namespace jobs
