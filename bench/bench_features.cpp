// Feature points and alignment: the alignment by position lists and the
// anchors align (50 anchors) on a group of long curves, and the finders on
// one long curve.
//   bench_features [curves] [points] [positions] [runs] [--quick] [--compare]
// Defaults: 10 curves x 100,000 points, 200 positions, 7 runs; --quick runs
// 3 curves x 10,000 points, 20 positions, 3 runs. --compare also times the
// same alignment as one two-line magnify pass per interval (seconds at the
// default sizes).
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

#include "benchsupport.h"
#include "features/featurealignment.h"

namespace {
// A depth profile with several peaks, one point per 0.05 nm.
void profile(int points, int seed, QVector<double>& keys, QVector<double>& values)
{
    keys.resize(points);
    values.resize(points);
    for (int i = 0; i < points; ++i) {
        keys[i] = i * 0.05;
        values[i] = 1e3 + 1e5 * (1.0 + std::sin(i * 0.0037 + seed)) *
                              (1.0 + 0.02 * std::sin(i * 0.71 + seed));
    }
}

volatile double sink = 0.0;
} // namespace

int main(int argc, char** argv)
{
    // Static, so that it outlives the working space's lock.
    static QTemporaryDir scratch;
    useScratchEnvironment(scratch);
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    QStringList args = app.arguments().mid(1);
    const bool quick = args.removeAll(QStringLiteral("--quick")) > 0;
    const bool compare = args.removeAll(QStringLiteral("--compare")) > 0;
    const int curves = std::max(1, args.value(0, quick ? "3" : "10").toInt());
    const int points = std::max(100, args.value(1, quick ? "10000" : "100000").toInt());
    const int positions = std::max(1, args.value(2, quick ? "20" : "200").toInt());
    const int runs = std::max(1, args.value(3, quick ? "3" : "7").toInt());

    VorlixWorkbench window(nullptr, cEngineer);
    window.ui->customPlot->yAxis->setScaleType(QCPAxis::stLinear);
    QVector<QVector<double>> keys(curves), values(curves);
    QList<QCPGraph*> group;
    for (int c = 0; c < curves; ++c) {
        profile(points, c, keys[c], values[c]);
        QCPGraph* graph = window.addGraph();
        graph->setName(QStringLiteral("E%1-1").arg(c));
        setGraphData(graph, keys[c], values[c]);
        window.setCurveSelected(graph, true);
        group.append(graph);
    }
    window.setGroup();
    window.deSelectAll();
    QCPGraph* destination = window.addGraph();
    destination->setName(QStringLiteral("E0-2"));
    setGraphData(destination, keys[0], values[0]);

    // Source depths spread over the curve; destination depths moved by up to
    // a tenth of the spacing either way, still increasing.
    const double depth = keys[0].last();
    const double spacing = depth / (positions + 1);
    QList<double> srcPositions, desPositions;
    for (int p = 1; p <= positions; ++p) {
        srcPositions.append(p * spacing);
        desPositions.append(p * spacing + 0.1 * spacing * std::sin(p * 1.3));
    }
    const auto resetCurves = [&]() {
        for (int c = 0; c < curves; ++c)
            setGraphData(group[c], keys[c], values[c]);
    };

    QVector<double> alignTimes;
    for (int run = 0; run <= runs; ++run) { // run 0 warms up
        resetCurves();
        QList<double> src = srcPositions, des = desPositions;
        QElapsedTimer timer;
        timer.start();
        const QString result =
            window.featureAlignment().procedures().verticalList_align(group[0], &src, destination, &des, QStringLiteral("group align"));
        const double ms = timer.nsecsElapsed() / 1e6;
        if (result != QLatin1String("done")) {
            std::printf("align failed: %s\n", qPrintable(result));
            return 1;
        }
        if (run > 0)
            alignTimes.append(ms);
    }
    std::printf("align.position_list_ms: %.3f ms\n", median(alignTimes));

    // For comparison: one two-line magnify pass per interval, right to left.
    if (compare) {
        resetCurves();
        QList<double> src = srcPositions, des = desPositions;
        src.prepend(0.0);
        des.prepend(0.0);
        QElapsedTimer timer;
        timer.start();
        for (int k = src.size() - 1; k >= 1; --k) {
            const double factor = (des[k] - des[k - 1]) / (src[k] - src[k - 1]);
            window.setMagnify_for_GroupedCurve_xAxis_twoLines(
                &group, factor, src[k - 1], k == src.size() - 1 ? 1e20 : src[k]);
        }
        std::printf("align.position_list_per_interval_ms: %.3f ms\n", timer.nsecsElapsed() / 1e6);
    }

    // Anchors align: 50 anchors of the group's first curve onto the
    // destination, each stretched in depth order from the line the last one
    // left; the whole group moves.
    {
        const int anchorCount = quick ? 10 : 50;
        QCPGraph* source = group[0];
        const int srcIndex = window.get_Curve_index(source->name());
        const int desIndex = window.get_Curve_index(destination->name());
        QVector<double> anchorTimes;
        // As inside a step, whose own snapshot is the one undo keeps.
        window.setUndoPause(true);
        for (int run = 0; run <= runs; ++run) { // run 0 warms up
            resetCurves();
            QMap<double, QList<double>> anchors;
            for (int a = 1; a <= anchorCount; ++a) {
                const int i = int(double(points) * a / (anchorCount + 1));
                const int j = std::min(points - 1, i + int(0.1 * points / (anchorCount + 1) *
                                                           std::sin(a * 1.3)));
                anchors.insert(keys[0][i], {double(srcIndex), double(i), double(desIndex), double(j)});
            }
            QElapsedTimer timer;
            timer.start();
            const QString result = window.do_AnchorsAlign(&anchors);
            const double ms = timer.nsecsElapsed() / 1e6;
            if (result != QLatin1String("done")) {
                std::printf("anchors align failed: %s\n", qPrintable(result));
                return 1;
            }
            if (run > 0)
                anchorTimes.append(ms);
        }
        window.setUndoPause(false);
        std::printf("align.anchors_50_ms: %.3f ms (%d anchors, %d curves x %d points)\n",
                    median(anchorTimes), anchorCount, curves, points);
    }

    // The finders on one curve: cross points of its mean, extremes and
    // averages of windows, and nearest-point lookups.
    resetCurves();
    QCPGraph* curve = group[0];
    const double mean = window.getCurveAverage(curve, -1e20, 1e20);
    const double peakThreshold = window.featureAlignment().procedures().get_Al_threshold(curve, 0, 1e20);
    const double findersMs = medianMs(runs, [&]() {
        double total = 0.0;
        total += window.featureAlignment().procedures().getCrossPoints_xList(curve, mean, 0, 1e20).size();
        total += window.featureAlignment().procedures().getCrossPointsJsonList(curve, mean, 0, 1e20).size();
        total += window.getHighestPoint(curve).value + window.getLowestPoint(curve).value;
        for (int w = 0; w < 20; ++w) {
            const double left = depth * w / 20.0, right = depth * (w + 1) / 20.0;
            total += window.featureAlignment().procedures().getHighestPointBetween(curve, left, right).value;
            total += window.featureAlignment().procedures().getLowestPointBetween(curve, left, right).value;
            total += window.featureAlignment().procedures().get_avg_between(curve, left, right);
        }
        for (int q = 0; q < 1000; ++q) {
            const double key = depth * q / 1000.0;
            total += window.binarySearchNearestQCPData(curve, key).value;
            total += window.fx(curve, key);
            total += window.featureAlignment().procedures().firstRightPoint_CurveDataIndex(curve, key);
        }
        total += window.featureAlignment().procedures().getLowestValue(curve);
        // The peak and first-counts finders.
        total += window.featureAlignment().procedures().getPeakPoints_AboveThreshold(curve, peakThreshold, 100).size();
        total += window.featureAlignment().procedures().getBottomPeakPoints_AboveThreshold(curve, peakThreshold, 100).size();
        total += window.get_1stValueCounts_PointValue(curve);
        total += window.get_1stValueCounts_CutPointIndex(curve, mean);
        sink = total;
    });
    std::printf("features.finders_100k_ms: %.3f ms\n", findersMs);
    const double peaksMs = medianMs(runs, [&]() {
        sink = window.featureAlignment().procedures().getPeakPoints_AboveThreshold(curve, peakThreshold, 100).size() +
               window.get_1stValueCounts_PointValue(curve) +
               window.get_1stValueCounts_CutPointIndex(curve, mean);
    });
    std::printf("features.peaks_firstcounts_100k_ms: %.3f ms\n", peaksMs);
    const double crossMs = medianMs(runs, [&]() {
        sink = window.featureAlignment().procedures().getCrossPoints_xList(curve, mean, 0, 1e20).size();
    });
    std::printf("features.crosspoints_100k_ms: %.3f ms\n", crossMs);
    return 0;
}
