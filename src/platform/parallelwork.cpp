#include "platform/parallelwork.h"

#include <QAtomicInt>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>

namespace ParallelWork {

void forEach(int count, const std::function<void(int)>& work, qint64 totalWork, qint64 minimumWork)
{
    if (count <= 0)
        return;
    QThreadPool* pool = QThreadPool::globalInstance();
    const int helpers = std::min(count - 1, std::max(0, pool->maxThreadCount() - 1));
    if (helpers == 0 || totalWork < minimumWork) {
        for (int i = 0; i < count; ++i)
            work(i);
        return;
    }
    QAtomicInt next(0);
    QSemaphore finished;
    const auto worker = [&] {
        for (int i = next.fetchAndAddRelaxed(1); i < count; i = next.fetchAndAddRelaxed(1))
            work(i);
    };
    // A helper that finds every index taken ends at once; the calling thread
    // never waits for a helper that could not start.
    int started = 0;
    for (int h = 0; h < helpers; ++h)
        if (pool->tryStart([&] {
                worker();
                finished.release();
            }))
            ++started;
    worker();
    finished.acquire(started);
}

} // namespace ParallelWork
