// Undo history figures at a chart of many long curves: one push, one
// restore, and the memory held by a hundred snapshots of an unchanged chart.
//   bench_undo [curves] [points] [runs] [--quick]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "plot/graphdata.h"

#include "benchsupport.h"

namespace {

// Fills the chart with reproducible data, so that runs can be compared. Values repeat every 977
// points and are shifted by 1e13 per curve: curve 3 at point 1000 has remainder 23 and gets 1e15 +
// 3e13 + 2.3e13 = 1.053e15.
void fillChart(VorlixWorkbench* w, int curves, int points)
{
    for (int c = 0; c < curves; ++c) {
        QVector<double> keys(points);
        QVector<double> values(points);
        for (int i = 0; i < points; ++i) {
            keys[i] = i * 0.01;
            values[i] = 1e15 + c * 1e13 + (i % 977) * 1e12;
        }
        QCPGraph* graph = w->addGraph();
        graph->setName(QStringLiteral("Curve%1-1").arg(c));
        setGraphData(graph, keys, values);
        w->curveAttributes()->edit(graph).color = QColor(c * 5 % 256, 100, 200);
    }
}

// Runs the work once and discards its result. The nanosecond reading divided by 1e6 keeps the
// fraction, so 2,500,000 ns gives 2.5 ms.
template <typename F> double timeMs(F&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin while being constructed. A
    // platform already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Static, so that it outlives the working space's lock.
    static QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    // Set before the window is constructed below, so that the variable is already in place when
    // its code runs.
    qputenv("TESSALINE_WORKSPACE_ROOT", scratch.path().toUtf8());

    QStringList args = app.arguments().mid(1);
    // Taking the flag out first keeps the positions of the numbers: "--quick 8" still gives 8
    // curves, with 1000 points by default.
    const bool quick = args.removeAll(QStringLiteral("--quick")) > 0;
    const int curves = args.value(0, quick ? QStringLiteral("5") : QStringLiteral("50")).toInt();
    const int points =
        args.value(1, quick ? QStringLiteral("1000") : QStringLiteral("100000")).toInt();
    const int runs =
        std::max(1, args.value(2, quick ? QStringLiteral("3") : QStringLiteral("7")).toInt());

    VorlixWorkbench window(nullptr, cEngineer);
    fillChart(&window, curves, points);

    QVector<double> push;
    QVector<double> pushUnchanged;
    QVector<double> restore;
    // The bound is inclusive, so 7 runs make 8 passes, the first of them discarded.
    for (int run = 0; run <= runs; ++run) { // run 0 warms up
        // Each pass starts from a cleared history; the second push then follows the first with no
        // edit between them, which is the unchanged case.
        window.z_stackClear();
        const double first = timeMs([&] { window.z_stackPush(QStringLiteral("before [Bench]")); });
        const double again = timeMs([&] { window.z_stackPush(QStringLiteral("before [Bench]")); });
        const double back = timeMs([&] { window.replotCurves(0); });
        if (run == 0)
            continue;
        push << first;
        pushUnchanged << again;
        restore << back;
    }

    window.z_stackClear();
    for (int i = 0; i < 100; ++i)
        window.z_stackPush(QStringLiteral("before [Bench] ") + QString::number(i));
    QSet<const void*> counted;
    double held = 0;
    for (int i = 0; i < window.get_undoStack_Size(); ++i) {
        const UndoSnapshot& snapshot = window.undo.history.at(i);
        for (auto it = snapshot.curves.cbegin(); it != snapshot.curves.cend(); ++it) {
            // Key text is counted for every snapshot, even where strings share storage: 8
            // characters add 16 bytes each time.
            held += it.key().size() * sizeof(QChar);
            // Points count once per buffer, however many containers share it.
            const void* buffer = it.value()->isEmpty() ? nullptr : &*it.value()->constBegin();
            // The address of the first point identifies a buffer; an empty curve has none and adds
            // only its key.
            if (buffer && !counted.contains(buffer)) {
                counted.insert(buffer);
                held += double(it.value()->size()) * sizeof(QCPGraphData);
            }
        }
    }
    // The yardstick is one copy of the chart's points. Snapshots sharing one buffer per curve give
    // a ratio near 1, and a hundred separate copies would give about 100.
    double oneCopy = 0;
    for (QCPGraph* graph : window.plotGraphs())
        oneCopy += double(graph->data()->size()) * sizeof(QCPGraphData);

    std::printf("undo.push_ms: %.2f ms\n", median(push));
    std::printf("undo.push_unchanged_ms: %.2f ms\n", median(pushUnchanged));
    std::printf("undo.restore_ms: %.2f ms\n", median(restore));
    std::printf("undo.snapshots100_memory_ratio: %.3f x\n", oneCopy > 0 ? held / oneCopy : 0.0);
    return 0;
}
