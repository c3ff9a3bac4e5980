// Curve counts with many reference lines on the chart: getLegendCurveCount,
// which every curve list and count runs, and isReferenceLine by name, with
// the warping lines of a long warping path.
//
//   bench_interaction [curves] [lines] [runs] [--quick]
// Defaults: 50 curves, 20,000 warping lines, 9 runs; --quick: 10 curves, 1,000 lines, 3 runs.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPoint>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/vorlixworkbench.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"

#include "benchsupport.h"


int main(int argc, char* argv[])
{
    int curves = 50, lines = 20000, runs = 9;
    QStringList numbers;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--quick") {
            curves = 10;
            lines = 1000;
            runs = 3;
        } else {
            numbers << QString::fromLocal8Bit(argv[i]);
        }
    }
    if (numbers.size() > 0)
        curves = std::max(2, numbers[0].toInt());
    if (numbers.size() > 1)
        lines = std::max(1, numbers[1].toInt());
    if (numbers.size() > 2)
        runs = std::max(1, numbers[2].toInt());

    QTemporaryDir dir;
    useScratchEnvironment(dir);
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    VorlixWorkbench wb;
    QVector<double> keys, values;
    for (int i = 0; i < lines; ++i) {
        keys << i;
        values << 1e17 + i;
    }
    for (int c = 0; c < curves; ++c) {
        QCPGraph* graph = wb.addGraph();
        graph->setName(QStringLiteral("El%1-%2").arg(c).arg(c % 5 + 1));
        setGraphData(graph, keys, values);
    }
    // A warping path between the first two curves: one free line per pair.
    QList<QPoint> path;
    for (int i = 0; i < lines; ++i)
        path << QPoint(i, i);
    QElapsedTimer made;
    made.start();
    wb.createWrapingReferenceLine(path, wb.findGraph(QStringLiteral("El0-1")),
                                  wb.findGraph(QStringLiteral("El1-2")));
    const double createMs = made.nsecsElapsed() / 1e6;
    if (wb.getLegendCurveCount() != curves || wb.referenceLines()->freeLines().size() != lines) {
        std::fprintf(stderr, "unexpected chart: %d curves, %d lines\n", wb.getLegendCurveCount(),
                     int(wb.referenceLines()->freeLines().size()));
        return 1;
    }

    const double count = medianNsPerCall(runs, 20, [&] { wb.getLegendCurveCount(); }) / 1000;
    const QString lastLine = QStringLiteral("`FreeLine_%1").arg(lines - 1);
    const double byName = medianNsPerCall(runs, 10000, [&] { wb.isReferenceLine(lastLine); }) / 1000;
    std::printf("interaction.curvecount_%dk_lines_us: %.1f us\n", lines / 1000, count);
    std::printf("interaction.isreferenceline_by_name_us: %.3f us\n", byName);
    std::printf("interaction.create_%dk_warping_lines_ms: %.0f ms\n", lines / 1000, createMs);
    return 0;
}
