#pragma once

#include <QtGlobal>

#include <functional>

// Runs work(0) .. work(count - 1) on the calling thread and the free threads
// of the application's thread pool, each index once, and returns when all
// are done. Each index's work must touch only what is its own. Little work
// (below minimumWork, in whatever unit the caller counts) stays on the
// calling thread alone, in order.
namespace ParallelWork {

void forEach(int count, const std::function<void(int)>& work, qint64 totalWork = 0,
             qint64 minimumWork = 0);

} // namespace ParallelWork
