// How many threads the seed tool's work may use: the count given with -j,
// but never more than the CPUs the process may run on, which taskset can
// hold it to fewer of; one a CPU by default.
#pragma once

namespace jobs
{

void limit(int threads);
int count();

} // namespace jobs
