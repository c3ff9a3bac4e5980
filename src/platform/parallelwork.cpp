#include "platform/parallelwork.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace ParallelWork {

namespace {

// How long a helper stays awake after a job for the next one (short jobs
// often come one after another, and waking a sleeping thread costs a good
// part of such a job), and how long a caller waits awake for its helpers'
// last indices before it sleeps.
constexpr std::chrono::microseconds awakeAfterJob(500);
constexpr std::chrono::microseconds waitAwake(20);

int cpusToRunOnNow()
{
#ifdef __linux__
    // Qt counts the machine's CPUs, also when the process is pinned to a few.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, QThread::idealThreadCount());
}

// Counted once: the pool is sized by it, whatever limit is set later.
int cpusToRunOn()
{
    static const int cpus = cpusToRunOnNow();
    return cpus;
}

void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

// One call's indices, taken in turn by the caller and the helpers given it.
// A helper that comes late finds every index taken and leaves the work
// alone; the job itself lives on until the last of them has let go of it.
class Job
{
public:
    // Held by the caller and by each helper it may be given to.
    Job(int count, const std::function<void(int)>& work, int holders)
        : m_count(count), m_work(work), m_holders(holders)
    {
    }

    void take()
    {
        for (int i = m_next.fetch_add(1, std::memory_order_relaxed); i < m_count;
             i = m_next.fetch_add(1, std::memory_order_relaxed)) {
            m_work(i);
            if (m_done.fetch_add(1, std::memory_order_acq_rel) + 1 == m_count) {
                { std::lock_guard<std::mutex> lock(m_mutex); }
                m_finished.notify_all();
            }
        }
    }

    // The caller waits a moment awake for the helpers' last indices, then
    // asleep: a helper the system has put aside in the middle of one may take
    // long, and the caller's CPU is then free for it.
    void waitForAll()
    {
        const auto until = std::chrono::steady_clock::now() + waitAwake;
        for (int spins = 1; m_done.load(std::memory_order_acquire) < m_count; ++spins) {
            pause();
            if (spins % 64 == 0 && std::chrono::steady_clock::now() > until) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_finished.wait(lock, [&] { return m_done.load(std::memory_order_acquire) >= m_count; });
                return;
            }
        }
    }

    bool taken() const { return m_next.load(std::memory_order_relaxed) >= m_count; }

    // The helpers it still wants while the pool lists it as open (under the
    // pool's lock).
    int spare = 0;

    // Lets go of the job, `holders` times at once.
    void release(int holders = 1)
    {
        if (m_holders.fetch_sub(holders, std::memory_order_acq_rel) == holders)
            delete this;
    }

private:
    const int m_count;
    const std::function<void(int)>& m_work;
    std::atomic<int> m_holders;
    std::atomic<int> m_next{0};
    std::atomic<int> m_done{0};
    std::mutex m_mutex;
    std::condition_variable m_finished;
};

// Set for good when the pool has ended at the process's exit: later calls
// then do their work alone.
std::atomic<bool> poolEnded{false};

// The program's helper threads, made when a call first wants them, never
// more than the CPUs the process may run on less the caller's. Each helper
// has a box of its own for the job it is given: a call hands its job to the
// free helpers itself, so that each wakes on its own (no helper waits on a
// lock another one holds). A job that finds too few helpers free is listed
// for those that come free before its indices are all taken.
class Pool
{
public:
    static Pool& instance()
    {
        static Pool pool;
        return pool;
    }

    // Runs the job on the calling thread and on up to `helpers` free helpers;
    // false, before any work, when the pool has ended.
    bool run(int count, const std::function<void(int)>& work, int helpers)
    {
        if (m_quit.load(std::memory_order_acquire))
            return false;
        Job* const job = new Job(count, work, 1 + helpers);
        int given = 0;
        const int made = m_made.load(std::memory_order_acquire);
        for (int h = 0; h < made && given < helpers; ++h)
            if (m_helpers[h]->give(job))
                ++given;
        if (given < helpers) {
            std::lock_guard<std::mutex> lock(m_making);
            for (int h = m_made.load(std::memory_order_relaxed);
                 given < helpers && h < m_most && !m_quit.load(std::memory_order_relaxed); ++h) {
                m_helpers[h] = std::make_unique<Helper>(*this, job);
                m_made.store(h + 1, std::memory_order_release);
                ++given;
            }
        }
        // Helpers busy now may come free before the indices are all taken.
        if (given < helpers)
            open(job, helpers - given);
        job->take();
        if (given < helpers)
            close(job);
        job->waitForAll();
        job->release();
        return true;
    }

    ~Pool()
    {
        poolEnded.store(true, std::memory_order_release);
        int made = 0;
        {
            std::lock_guard<std::mutex> lock(m_making);
            m_quit.store(true, std::memory_order_release);
            made = m_made.load(std::memory_order_relaxed);
        }
        for (int h = 0; h < made; ++h)
            m_helpers[h]->wake();
        for (int h = 0; h < made; ++h)
            m_helpers[h]->join();
    }

private:
    class Helper
    {
    public:
        Helper(Pool& pool, Job* first) : m_box(first), m_thread([this, &pool] { serve(pool); })
        {
        }

        // Gives the helper the job if it is free (awake or asleep).
        bool give(Job* job)
        {
            Job* was = m_box.load();
            while (was == nullptr || was == asleep())
                if (m_box.compare_exchange_weak(was, job)) {
                    if (was == asleep())
                        wake();
                    return true;
                }
            return false;
        }

        void wake()
        {
            { std::lock_guard<std::mutex> lock(m_mutex); }
            m_woken.notify_one();
        }

        void join() { m_thread.join(); }

    private:
        // What the box holds besides a job: nothing (the helper is free and
        // awake), or this mark (free and asleep).
        static Job* asleep() { return reinterpret_cast<Job*>(&asleepMark); }
        static inline char asleepMark = 0;

        void serve(Pool& pool)
        {
#ifdef __linux__
            pthread_setname_np(pthread_self(), "ParallelWork");
#endif
            for (Job* job = m_box.load(std::memory_order_acquire);;) {
                job->take();
                job->release();
                // Free, then the open jobs: a call that found this helper
                // busy either lists its job before this looks or finds the
                // helper free (the order of these stores and loads matters).
                m_box.store(nullptr);
                while (Job* open = pool.joinOpen()) {
                    Job* was = nullptr;
                    const bool claimed = m_box.compare_exchange_strong(was, open);
                    open->take();
                    open->release();
                    if (!claimed)
                        break; // given a job meanwhile: it is in the box
                    m_box.store(nullptr);
                }
                job = nextJob(pool);
                if (!job)
                    return;
            }
        }

        // Awake a while for the next job, but giving way to any other thread
        // that wants the CPU; then asleep until given one. Null when the pool
        // ends.
        Job* nextJob(const Pool& pool)
        {
            const auto until = std::chrono::steady_clock::now() + awakeAfterJob;
            Job* job = nullptr;
            while (!(job = m_box.load(std::memory_order_acquire)) &&
                   !pool.m_quit.load(std::memory_order_acquire) &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            if (!job && m_box.compare_exchange_strong(job, asleep(), std::memory_order_acq_rel)) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_woken.wait(lock, [&] {
                    return m_box.load(std::memory_order_acquire) != asleep() ||
                           pool.m_quit.load(std::memory_order_acquire);
                });
                job = m_box.load(std::memory_order_acquire);
            }
            // At the end, a job given before it is still done.
            return job == asleep() ? nullptr : job;
        }

        std::atomic<Job*> m_box;
        std::mutex m_mutex;
        std::condition_variable m_woken;
        std::thread m_thread;
    };

    Pool()
        : m_most(cpusToRunOn() - 1),
          m_helpers(std::make_unique<std::unique_ptr<Helper>[]>(std::size_t(std::max(m_most, 0))))
    {
    }

    // Lists the job for helpers that come free, and gives it to those that
    // came free since they were asked: each either finds it listed or is
    // found free here.
    void open(Job* job, int spare)
    {
        std::lock_guard<std::mutex> lock(m_openMutex);
        job->spare = spare;
        m_open.push_back(job);
        m_openCount.store(int(m_open.size()));
        const int made = m_made.load(std::memory_order_acquire);
        for (int h = 0; h < made && job->spare > 0; ++h)
            if (m_helpers[h]->give(job) && --job->spare == 0) {
                m_open.pop_back();
                m_openCount.store(int(m_open.size()));
            }
    }

    // Takes the job off the list when its indices are all taken, letting go
    // of the helpers it did not get.
    void close(Job* job)
    {
        int spare = 0;
        {
            std::lock_guard<std::mutex> lock(m_openMutex);
            const auto it = std::find(m_open.begin(), m_open.end(), job);
            if (it == m_open.end())
                return;
            spare = job->spare;
            m_open.erase(it);
            m_openCount.store(int(m_open.size()));
        }
        job->release(spare);
    }

    // An open job with indices left, for a helper that has come free.
    Job* joinOpen()
    {
        if (m_openCount.load() == 0)
            return nullptr;
        std::lock_guard<std::mutex> lock(m_openMutex);
        for (auto it = m_open.begin(); it != m_open.end(); ++it) {
            Job* const job = *it;
            if (job->taken())
                continue;
            if (--job->spare == 0) {
                m_open.erase(it);
                m_openCount.store(int(m_open.size()));
            }
            return job;
        }
        return nullptr;
    }

    const int m_most;
    std::unique_ptr<std::unique_ptr<Helper>[]> m_helpers;
    std::atomic<int> m_made{0};
    std::mutex m_making;
    std::atomic<bool> m_quit{false};
    // Jobs that found too few helpers free, each holding the helpers it
    // still wants.
    std::mutex m_openMutex;
    std::vector<Job*> m_open;
    std::atomic<int> m_openCount{0};
};

} // namespace

namespace {
std::atomic<int> threadLimit{0};
} // namespace

int threadCount()
{
    const int limit = threadLimit.load(std::memory_order_relaxed);
    return limit > 0 ? std::min(cpusToRunOn(), limit) : cpusToRunOn();
}

void setThreadLimit(int threads)
{
    threadLimit.store(std::max(threads, 0), std::memory_order_relaxed);
}

void forEach(int count, const std::function<void(int)>& work, qint64 totalWork, qint64 minimumWork,
             int mostThreads)
{
    if (count <= 0)
        return;
    int helpers = std::min(count, threadCount()) - 1;
    if (mostThreads > 0)
        helpers = std::min(helpers, mostThreads - 1);
    if (helpers > 0 && totalWork >= minimumWork && !poolEnded.load(std::memory_order_acquire) &&
        Pool::instance().run(count, work, helpers))
        return;
    for (int i = 0; i < count; ++i)
        work(i);
}

} // namespace ParallelWork
