// Work shared among threads: up to a count of them run it at once while
// the thread that started them waits and tells how far they have come;
// where none can start, that thread runs it alone. The search, the making
// of a graph and the check in ranges each run their work so.
#pragma once

#include "base/progress.h"

#include <cstddef>
#include <functional>

namespace doubling_chain::base
{

// The threads that work may use: asked, or one a CPU where asked is 0,
// and never more than the CPUs the process may run on, which taskset can
// hold it to fewer of: more would only take turns, each with its buffers.
int threads_for(int asked);

// Each worker's stack, as glibc gives a thread by default, whatever
// RLIMIT_STACK the process was started with, which glibc would take
// instead: a tiny one would kill the run.
constexpr size_t worker_stack = size_t(8) << 20;

// Runs work(false) in up to count threads and waits for them all, calling
// show() from this thread whenever progress is due; where none can start,
// or count is 0, runs work(true) in this thread instead: with true it is
// the only thread, and tells progress itself.
//
// Work takes the memory it needs before it claims any share: a thread
// whose work throws std::bad_alloc has done nothing, and the others do
// its share; where every one of them did, work(true) runs here, and a
// std::bad_alloc of its own reaches the caller. Any other exception, of a
// thread's work or of show(), calls stop(), which makes the work end
// soon, and reaches the caller once every thread has ended.
void run(int count, const std::function<void(bool alone)> &work,
         const Progress &progress, const std::function<void()> &show,
         const std::function<void()> &stop);

} // namespace doubling_chain::base
