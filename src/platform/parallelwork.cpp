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

int cpusToRunOn()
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

void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

// One call's indices, taken in turn by the caller and the helpers that join
// it. A helper that joins late finds every index taken and leaves the work
// alone; the job itself lives on until the last of them has let go of it.
struct Job
{
    Job(int count, const std::function<void(int)>& work, int helpers)
        : count(count), work(work), helpers(helpers)
    {
    }

    const int count;
    const std::function<void(int)>& work;
    const int helpers; // the most helpers that may join
    int joined = 0;    // under the pool's mutex
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex mutex;
    std::condition_variable finished;

    bool taken() const { return next.load(std::memory_order_relaxed) >= count; }

    void take()
    {
        for (int i = next.fetch_add(1, std::memory_order_relaxed); i < count;
             i = next.fetch_add(1, std::memory_order_relaxed)) {
            work(i);
            if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
                { std::lock_guard<std::mutex> lock(mutex); }
                finished.notify_all();
            }
        }
    }

    // The caller waits a moment awake for the helpers' last indices, then
    // asleep: a helper the system has put aside in the middle of one may take
    // long, and the caller's CPU is then free for it.
    void waitForAll()
    {
        const auto until = std::chrono::steady_clock::now() + waitAwake;
        for (int spins = 1; done.load(std::memory_order_acquire) < count; ++spins) {
            pause();
            if (spins % 64 == 0 && std::chrono::steady_clock::now() > until) {
                std::unique_lock<std::mutex> lock(mutex);
                finished.wait(lock, [&] { return done.load(std::memory_order_acquire) >= count; });
                return;
            }
        }
    }
};

// Set for good when the pool has ended at the process's exit: later calls
// then do their work alone.
std::atomic<bool> poolEnded{false};

// The program's helper threads, made when a call first wants them, never
// more than the CPUs the process may run on less the caller's.
class Pool
{
public:
    static Pool& instance()
    {
        static Pool pool;
        return pool;
    }

    // Runs the job on the calling thread and on up to `helpers` helpers;
    // false, before any work, when the pool has ended.
    bool run(int count, const std::function<void(int)>& work, int helpers)
    {
        const auto job = std::make_shared<Job>(count, work, helpers);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_quit)
                return false;
            m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                        [](const std::shared_ptr<Job>& j) { return j->taken(); }),
                         m_open.end());
            m_open.push_back(job);
            m_generation.fetch_add(1, std::memory_order_release);
            // The helpers awake and idle see the job themselves; sleeping
            // ones are woken, and new ones made, only for the rest.
            int wanted = helpers - m_idle;
            const int wake = std::max(0, std::min(wanted, m_sleeping - m_wakes));
            m_wakes += wake;
            wanted -= wake;
            for (int w = 0; w < wake; ++w)
                m_wake.notify_one();
            for (; wanted > 0 && int(m_threads.size()) < m_most; --wanted) {
                ++m_idle;
                m_threads.emplace_back([this] { serve(); });
            }
        }
        job->take();
        job->waitForAll();
        return true;
    }

    ~Pool()
    {
        poolEnded.store(true, std::memory_order_release);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
            m_generation.fetch_add(1, std::memory_order_release);
            m_wake.notify_all();
        }
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    Pool() : m_most(threadCount() - 1) {}

    // The oldest job that still has indices and room for a helper, under
    // m_mutex; jobs that have neither leave the list.
    std::shared_ptr<Job> join()
    {
        while (!m_open.empty()) {
            const std::shared_ptr<Job> job = m_open.front();
            if (!job->taken() && job->joined < job->helpers) {
                if (++job->joined == job->helpers)
                    m_open.erase(m_open.begin());
                return job;
            }
            m_open.erase(m_open.begin());
        }
        return nullptr;
    }

    void serve()
    {
#ifdef __linux__
        pthread_setname_np(pthread_self(), "ParallelWork");
#endif
        std::unique_lock<std::mutex> lock(m_mutex);
        --m_idle; // counted as idle from its making on
        // Awake until then for the next job: a while after the last one it
        // took part in (the jobs it found full do not count) or woke for.
        auto until = std::chrono::steady_clock::now() + awakeAfterJob;
        for (;;) {
            if (m_quit)
                return;
            if (std::shared_ptr<Job> job = join()) {
                lock.unlock();
                job->take();
                job.reset();
                until = std::chrono::steady_clock::now() + awakeAfterJob;
                lock.lock();
                continue;
            }
            // Awake, but giving way to any other thread that wants the CPU;
            // then asleep until woken for a job.
            const unsigned seen = m_generation.load(std::memory_order_relaxed);
            ++m_idle;
            lock.unlock();
            while (m_generation.load(std::memory_order_acquire) == seen &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            lock.lock();
            --m_idle;
            if (m_generation.load(std::memory_order_relaxed) != seen)
                continue;
            ++m_sleeping;
            m_wake.wait(lock, [&] { return m_quit || m_wakes > 0; });
            --m_sleeping;
            if (m_wakes > 0)
                --m_wakes;
            until = std::chrono::steady_clock::now() + awakeAfterJob;
        }
    }

    const int m_most;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<unsigned> m_generation{0}; // counts the jobs posted (and the end)
    int m_idle = 0;                        // helpers awake outside a job
    int m_sleeping = 0;
    int m_wakes = 0; // sleepers woken that have not yet woken up
    bool m_quit = false;
    std::vector<std::shared_ptr<Job>> m_open;
    std::vector<std::thread> m_threads;
};

} // namespace

int threadCount()
{
    static const int threads = cpusToRunOn();
    return threads;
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
