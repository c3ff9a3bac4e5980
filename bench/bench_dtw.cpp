// Dynamic time warping of two depth profiles by keys and values, as the
// warped anchor-collecting steps compute it.
//   bench_dtw [runs] [--quick]
// Sizes 1k x 1k, 2k x 2k and 5k x 5k points, 5 runs; --quick runs 1k and 2k
// with 2 runs. Prints the median thread CPU time per cell of each size (and
// the wall time beside it), the slowest as dtw.ns_per_cell, and the process's peak resident memory after the largest
// size as dtw.peak_memory_5k_mb.
#include <QStringList>
#include <QVector>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "features/dynamictimewarping.h"

#include "benchsupport.h"

namespace {
void dtwProfile(int points, double shift, QVector<double>& keys, QVector<double>& values)
{
    keys.resize(points);
    values.resize(points);
    for (int i = 0; i < points; ++i) {
        keys[i] = i * 2.0 + shift;
        values[i] = 1e15 * (1.0 + 1e3 * std::exp(-std::pow((i - points * 0.4) / (points * 0.05), 2))) *
                    (1.0 + 0.1 * std::sin(i * 0.37));
    }
}

volatile int dtwSink = 0;

// Median thread CPU milliseconds of runs after one warm-up: on a shared
// machine the wall clock also counts the time other processes hold the core.
double medianCpuMs(int runs, const std::function<void()>& work)
{
    work();
    QVector<double> times;
    for (int r = 0; r < runs; ++r) {
        timespec start{}, end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        work();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        times.append((end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6);
    }
    return median(times);
}
} // namespace

int main(int argc, char** argv)
{
    QStringList args = benchArguments(argc, argv);
    const bool quick = args.removeAll(QStringLiteral("--quick")) > 0;
    const int runs = std::max(1, args.value(0, quick ? "2" : "5").toInt());
    const QVector<int> sizes = quick ? QVector<int>{1000, 2000} : QVector<int>{1000, 2000, 5000};

    double slowest = 0.0;
    for (int n : sizes) {
        QVector<double> ak, av, bk, bv;
        dtwProfile(n, 0.0, ak, av);
        dtwProfile(n, 7.0, bk, bv);
        const CurveView a = CurveView::ofVectors(ak, av, false, true);
        const CurveView b = CurveView::ofVectors(bk, bv, false, true);
        const auto work = [&]() {
            const DynamicTimeWarping::Path path = DynamicTimeWarping::warp(a, b);
            dtwSink = path.pairs.size() + int(path.status);
        };
        const double cells = double(n) * n;
        const double wallNs = medianMs(runs, work) * 1e6 / cells;
        const double nsPerCell = medianCpuMs(runs, work) * 1e6 / cells;
        slowest = std::max(slowest, nsPerCell);
        std::printf("dtw.ns_per_cell_%dk: %.2f ns\n", n / 1000, nsPerCell);
        std::printf("dtw.wall_ns_per_cell_%dk: %.2f ns\n", n / 1000, wallNs);
    }
    std::printf("dtw.ns_per_cell: %.2f ns\n", slowest);
    const long peakKb = residentKb("VmHWM:");
    std::printf("dtw.peak_memory_%s_mb: %.1f MB\n", quick ? "2k" : "5k", peakKb / 1024.0);
    return 0;
}
