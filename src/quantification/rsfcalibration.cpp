#include "quantification/rsfcalibration.h"

#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#ifdef __linux__
#include <sched.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "numerics/curvesampling.h"

namespace RsfCalibration {

double number(const QString& text)
{
    return text.toDouble();
}

QString text(double value)
{
    return QString::number(value, 'g', 6);
}

double rsf(double concentration, double referenceMean, double elementMean)
{
    return concentration * referenceMean / elementMean;
}

namespace {

// The largest block of the pairwise sum: its values go into eight
// interleaved running sums.
constexpr int blockSize = 128;
// The fewest points worth a share of their own on another thread: fewer
// stay on the calling thread, which sums them sooner than a helper starts.
constexpr qint64 pointsPerShare = 8192;
// Shares for each thread, so that a helper that starts late, or is put
// aside by the system in the middle, holds up little.
constexpr int sharesPerThread = 4;
// The most threads a calculation runs on, the calling one included: the
// sums wait on memory, which a few threads already keep busy.
constexpr int mostThreads = 6;
// How far ahead of the values being added they are asked for, in bytes.
constexpr int prefetchDistance = 512;
// How long a helper stays awake after a job for the next one, and the
// caller for its helpers' last shares before it sleeps.
constexpr std::chrono::microseconds awakeAfterJob(500);
constexpr std::chrono::microseconds waitAwake(20);

// Where the pairwise sum of n values splits them: its first half, a whole
// number of eight.
int firstHalf(int n)
{
    const int half = n / 2;
    return half - half % 8;
}

// The pairwise sum of n values halves them down to blocks of at most 128:
// the order numpy sums an array in, with far smaller rounding errors than
// one running sum and without its wait on each addition. These are the
// blocks' first points, in order.
void appendBlocks(int first, int n, std::vector<int>& starts)
{
    if (n <= blockSize) {
        starts.push_back(first);
        return;
    }
    const int half = firstHalf(n);
    appendBlocks(first, half, starts);
    appendBlocks(first + half, n - half, starts);
}

// The pairwise sum of n values from the sums of its blocks, taken in order
// from `next`: the same additions in the same order whichever thread summed
// which block, so the same sum to the last bit.
double joinBlocks(int n, const double*& next)
{
    if (n <= blockSize)
        return *next++;
    const int half = firstHalf(n);
    const double left = joinBlocks(half, next);
    const double right = joinBlocks(n - half, next);
    return left + right;
}

// One block of n values (at most 128) from `first` on in eight interleaved
// running sums, the way numpy sums it, read in place with the values a few
// points ahead already asked for.
double blockSum(const CurveView& curve, int first, int n)
{
    const unsigned char* const values =
        reinterpret_cast<const unsigned char*>(curve.valueAddress(first));
    const std::ptrdiff_t stride = curve.stride();
    const auto value = [&](int i) {
        return *reinterpret_cast<const double*>(values + i * stride);
    };
    if (n < 8) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += value(i);
        return sum;
    }
    double r[8];
    for (int j = 0; j < 8; ++j)
        r[j] = value(j);
    int i = 8;
    for (; i < n - n % 8; i += 8) {
        __builtin_prefetch(values + i * stride + prefetchDistance);
        __builtin_prefetch(values + (i + 4) * stride + prefetchDistance);
        for (int j = 0; j < 8; ++j)
            r[j] += value(i + j);
    }
    double sum = ((r[0] + r[1]) + (r[2] + r[3])) + ((r[4] + r[5]) + (r[6] + r[7]));
    for (; i < n; ++i)
        sum += value(i);
    return sum;
}

// The CPUs this process may run on (fewer than the machine's when it is
// pinned to some).
int cpusToRunOn()
{
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, int(std::thread::hardware_concurrency()));
}

// A few helper threads that stay awake a moment after each job, so that the
// next one (the next row's Calculate) starts on them at once: waking a
// sleeping thread costs a good part of the time a row's sums take.
class Helpers
{
public:
    static Helpers& instance()
    {
        static Helpers helpers;
        return helpers;
    }

    // The threads a job runs on, the calling one included.
    int threads() const { return int(m_threads.size()) + 1; }

    // Runs work(0) .. work(count - 1), each once, on the calling thread and
    // on the helpers that come in time; returns when all are done. A helper
    // that comes late finds every index taken and leaves the job alone.
    void run(int count, const std::function<void(int)>& work)
    {
        const auto job = std::make_shared<Job>();
        job->count = count;
        job->work = &work;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_job = job;
            m_generation.fetch_add(1, std::memory_order_release);
            if (m_sleeping > 0)
                m_wake.notify_all();
        }
        job->take();
        job->waitForAll();
    }

    ~Helpers()
    {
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
    struct Job
    {
        int count = 0;
        const std::function<void(int)>* work = nullptr;
        std::atomic<int> next{0};
        std::atomic<int> done{0};
        std::mutex mutex;
        std::condition_variable finished;

        void take()
        {
            for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
                (*work)(i);
                if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
                    { std::lock_guard<std::mutex> lock(mutex); }
                    finished.notify_all();
                }
            }
        }

        // The caller waits a moment awake for the helpers' last shares, then
        // asleep: a helper the system has put aside in the middle of a share
        // may take long, and the caller's CPU is then free for it.
        void waitForAll()
        {
            const auto until = std::chrono::steady_clock::now() + waitAwake;
            for (int spins = 1; done.load(std::memory_order_acquire) < count; ++spins) {
                pause();
                if (spins % 64 == 0 && std::chrono::steady_clock::now() > until) {
                    std::unique_lock<std::mutex> lock(mutex);
                    finished.wait(lock, [&] { return done.load() >= count; });
                    return;
                }
            }
        }
    };

    static void pause()
    {
#if defined(__x86_64__) || defined(__i386__)
        _mm_pause();
#endif
    }

    Helpers()
    {
        for (int h = 1; h < std::min(mostThreads, cpusToRunOn()); ++h)
            m_threads.emplace_back([this] { serve(0); });
    }

    // `seen`: the generation when the thread was made, so that a thread the
    // system starts late still finds the jobs and the end that came before.
    void serve(unsigned seen)
    {
        for (;;) {
            // Awake, but giving way to any other thread that wants the CPU.
            const auto until = std::chrono::steady_clock::now() + awakeAfterJob;
            while (m_generation.load(std::memory_order_acquire) == seen &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            std::shared_ptr<Job> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                ++m_sleeping;
                m_wake.wait(lock, [&] { return m_quit || m_generation.load() != seen; });
                --m_sleeping;
                if (m_quit)
                    return;
                seen = m_generation.load();
                job = m_job;
            }
            job->take();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<unsigned> m_generation{0};
    int m_sleeping = 0;
    bool m_quit = false;
    std::shared_ptr<Job> m_job;
    std::vector<std::thread> m_threads;
};

// One span's points by index, its blocks and their sums.
struct SpanBlocks
{
    CurveView curve;
    int first = 0;
    int count = 0;
    std::vector<int> starts; // each block's first point, then the span's end
    std::vector<double> sums;
};

} // namespace

QVector<double> meansBetween(const QVector<Span>& spans)
{
    std::vector<SpanBlocks> blocks;
    blocks.reserve(spans.size());
    qint64 points = 0;
    for (const Span& span : spans) {
        SpanBlocks b;
        b.curve = span.curve;
        b.first = CurveSampling::firstIndexAtOrRight(span.curve, span.left);
        b.count = std::max(0, CurveSampling::firstIndexRightOf(span.curve, span.right) - b.first);
        if (b.count > 0) {
            appendBlocks(b.first, b.count, b.starts);
            b.sums.resize(b.starts.size());
            b.starts.push_back(b.first + b.count);
            points += b.count;
        }
        blocks.push_back(std::move(b));
    }
    // The sums wait on memory, not on the additions: each share is a stretch
    // of every span, its blocks summed in turn from one span and the next so
    // that their reads overlap, and the shares go to several threads.
    int shares = int(std::min<qint64>(points / pointsPerShare, 1 << 16));
    if (shares > 1)
        shares = std::min(shares, Helpers::instance().threads() * sharesPerThread);
    shares = std::max(1, shares);
    const auto sumShare = [&](int share) {
        QVarLengthArray<int, 4> from(int(blocks.size())), to(int(blocks.size()));
        int longest = 0;
        for (int s = 0; s < int(blocks.size()); ++s) {
            const qint64 n = qint64(blocks[s].sums.size());
            from[s] = int(n * share / shares);
            to[s] = int(n * (share + 1) / shares);
            longest = std::max(longest, to[s] - from[s]);
        }
        for (int i = 0; i < longest; ++i)
            for (int s = 0; s < int(blocks.size()); ++s) {
                const int k = from[s] + i;
                if (k >= to[s])
                    continue;
                SpanBlocks& b = blocks[s];
                const int start = b.starts[k];
                b.sums[k] = blockSum(b.curve, start, b.starts[k + 1] - start);
            }
    };
    if (shares == 1)
        sumShare(0);
    else
        Helpers::instance().run(shares, sumShare);

    QVector<double> means(spans.size(), std::numeric_limits<double>::quiet_NaN());
    for (int s = 0; s < int(blocks.size()); ++s) {
        const SpanBlocks& b = blocks[s];
        if (b.count == 0)
            continue;
        const double* next = b.sums.data();
        means[s] = (0.0 + joinBlocks(b.count, next)) / b.count;
    }
    return means;
}

double meanBetween(const CurveView& curve, double left, double right)
{
    return meansBetween({{curve, left, right}}).constFirst();
}

Range defaultRange(const CurveView* reference, double axisCentre, double nmToUnit)
{
    Range range;
    if (reference && !reference->isEmpty()) {
        range.left = reference->key(0);
        range.right = reference->key(reference->count() - 1);
        return range;
    }
    const double half = defaultHalfWidthNm * nmToUnit;
    range.left = axisCentre - half;
    range.right = axisCentre + half;
    return range;
}

} // namespace RsfCalibration
