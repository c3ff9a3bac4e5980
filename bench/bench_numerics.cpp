// Benchmarks of the numerics: spline build and evaluation, the statistics of
// one boundary drag step, and the windowed baseline.
// Usage: bench_numerics [--quick] [--points N] [--positions M] [--curves C]
//                       [--window W] [--runs R]
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "plot/chartwidget.h"

#include "numerics/cubicspline.h"
#include "numerics/curveinfo.h"
#include "numerics/derivedcurves.h"
#include "platform/allocatorsettings.h"

#include "benchsupport.h"

namespace {
struct Options
{
    int points = 100000;
    int positions = 1000000;
    int curves = 50;
    double window = 100.0;
    int runs = 7;
};

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const auto next = [&]() { return i + 1 < argc ? argv[++i] : "0"; };
        if (!std::strcmp(argv[i], "--quick")) {
            o.points = 2000;
            o.positions = 20000;
            o.curves = 3;
            o.runs = 3;
        } else if (!std::strcmp(argv[i], "--points")) {
            o.points = std::max(3, std::atoi(next()));
        } else if (!std::strcmp(argv[i], "--positions")) {
            o.positions = std::max(1, std::atoi(next()));
        } else if (!std::strcmp(argv[i], "--curves")) {
            o.curves = std::max(1, std::atoi(next()));
        } else if (!std::strcmp(argv[i], "--window")) {
            o.window = std::atof(next());
        } else if (!std::strcmp(argv[i], "--runs")) {
            o.runs = std::max(1, std::atoi(next()));
        }
    }
    return o;
}


// An implant-like profile with a little deterministic ripple, one point per
// unit of depth.
void profile(int points, int seed, QVector<double>& keys, QVector<double>& values)
{
    keys.resize(points);
    values.resize(points);
    const double centre = points * (0.3 + 0.004 * (seed % 50));
    const double width = points * 0.08;
    for (int i = 0; i < points; ++i) {
        const double d = (i - centre) / width;
        keys[i] = i;
        values[i] = 1e16 + 1e19 * std::exp(-0.5 * d * d) * (1.0 + 0.01 * std::sin(i * 0.7 + seed));
    }
}

volatile double sink = 0.0;
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options o = parse(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    QVector<double> keys, values;
    profile(o.points, 1, keys, values);

    const double buildMs = medianMs(o.runs, [&]() {
        CubicSpline spline;
        sink = spline.setPoints(keys, values) ? 1.0 : 0.0;
    });
    std::printf("numerics.spline_build_ms: %.3f ms\n", buildMs);

    CubicSpline spline;
    spline.setPoints(keys, values);
    QVector<double> positions(o.positions);
    const double step = (keys.last() - keys.first()) / std::max(1, o.positions - 1);
    for (int k = 0; k < o.positions; ++k)
        positions[k] = keys.first() + k * step;
    const double evalMs = medianMs(o.runs, [&]() {
        const QVector<double> v = spline.evaluateSorted(positions);
        sink = v.last();
    });
    std::printf("numerics.spline_eval_ms: %.3f ms\n", evalMs);

    // One boundary drag step of the dose window: Rp, Cp and dose of every
    // curve, read from the chart's own data.
    QCustomPlot plot;
    QList<CurveInfo> infos;
    for (int c = 0; c < o.curves; ++c) {
        QVector<double> k, v;
        profile(o.points, c, k, v);
        QCPGraph* graph = plot.addGraph();
        graph->setData(k, v, true);
        infos.append(CurveInfo(graph, -1e20, 1e20));
    }
    const double left = o.points * 0.1, right = o.points * 0.9;
    const double dragMs = medianMs(o.runs, [&]() {
        double total = 0.0;
        for (const CurveInfo& info : infos) {
            total += info.getRp(left, right, 0.8, 0, 0, nullptr);
            total += info.getCp(left, right, 0.8, 0, 0, nullptr);
            total += info.statistics().getDose(left, right, 1e16, QStringLiteral("nm"));
        }
        sink = total;
    });
    std::printf("numerics.drag_stats_ms: %.3f ms\n", dragMs);

    NumericPoints points(o.points);
    for (int i = 0; i < o.points; ++i)
        points[i] = {keys[i], values[i]};
    const double baselineMs =
        medianMs(o.runs, [&]() { sink = DerivedCurves::baseLine(points, o.window).size(); });
    std::printf("numerics.baseline_ms: %.3f ms\n", baselineMs);

    // The spline build again, the allocator keeping freed memory as in a long-running
    // window: the difference is the first touch of fresh pages, which
    // dominates on a busy machine.
    AllocatorSettings::keepFreedMemory();
    const double reusedMs = medianMs(o.runs, [&]() {
        CubicSpline spline;
        sink = spline.setPoints(keys, values) ? 1.0 : 0.0;
    });
    std::printf("numerics.spline_build_reused_memory_ms: %.3f ms\n", reusedMs);
    return 0;
}
