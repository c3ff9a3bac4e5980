#pragma once

#include <QtGlobal>

#include <functional>

// Runs work(0) .. work(count - 1) on the calling thread and the free threads
// of the program's one pool of helpers, each index once, and returns when all
// are done. Each index's work must touch only what is its own. Little work
// (below minimumWork, in whatever unit the caller counts) stays on the
// calling thread alone, in order. mostThreads, when above 0, caps the threads
// the call runs on, the calling one included (for work that waits on memory,
// which a few threads already keep busy). The work may itself call forEach.
namespace ParallelWork {

void forEach(int count, const std::function<void(int)>& work, qint64 totalWork = 0,
             qint64 minimumWork = 0, int mostThreads = 0);

// The threads a call may run on, the calling one included: as many as the
// CPUs the process may run on (fewer than the machine's when it is pinned),
// or the limit when one is set and lower.
int threadCount();

// Caps the threads of every later call, the calling one included (1: each
// call does its work alone, on the calling thread; 0 or less: no cap). For
// measuring the work on one thread against the same work with helpers.
void setThreadLimit(int threads);

} // namespace ParallelWork
