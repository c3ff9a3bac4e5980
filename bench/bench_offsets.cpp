// A synchronised offset change over the enabled offset curves: one curve's
// offset is set, and every other enabled curve follows and is rebuilt from
// its untouched points. The chart's redraw is queued and not part of it.
// Beside it, a bulk copy of the same points: each curve's points copied into
// new memory in one block, as a change would do at the least.
//
//   bench_offsets [curves] [points] [runs] [--quick]
// Defaults: 50 curves of 100,000 points, 9 runs; --quick: 5 curves of 10,000 points, 3 runs.

#include <algorithm>
#include <cstdio>

#include "analysis/offsetcurve.h"
#include "analysis/offsetcurvemanager.h"
#include "app/vorlixworkbench.h"
#include "plot/graphdata.h"

#include "benchsupport.h"

int main(int argc, char* argv[])
{
    const BenchSizes sizes = parseSizes(benchArguments(argc, argv), {50, 100000, 9});
    const int curves = std::max(2, sizes.curves), points = std::max(2, sizes.points),
              runs = sizes.runs;

    BenchApplication app(argc, argv);

    VorlixWorkbench wb;
    if (!wb.offsetCurveManager) {
        std::printf("offset curves exist only in the customer edition\n");
        return 1;
    }
    QVector<double> keys, values;
    for (int i = 0; i < points; ++i) {
        keys << i * 0.1;
        values << 1e16 + i;
    }
    QList<QCPGraph*> graphs;
    QList<QString> labels;
    for (int c = 0; c < curves; ++c) {
        QCPGraph* graph = wb.addGraph();
        graph->setName(QStringLiteral("El%1-1").arg(c));
        setGraphData(graph, keys, values);
        graphs << graph;
        labels << QStringLiteral("bench-1.txt");
    }
    wb.addOpenedCurves_to_offsetCurveManager(graphs, labels);
    const QList<OffsetCurve*> offsetCurves = wb.offsetCurveManager->getAll_offsetCurves();
    for (OffsetCurve* c : offsetCurves)
        c->setSelected(true);
    // Split once, so that each change rebuilds both parts of every curve.
    offsetCurves.first()->setStartLinePos(points * 0.05);

    double offset = 0;
    const double ms = medianMs(runs, [&] {
        offset += 1;
        offsetCurves.first()->setOffset(offset);
    });
    if (offsetCurves.last()->getOffset() != offset) {
        std::printf("the enabled curves did not follow\n");
        return 1;
    }
    QVector<QVector<QCPGraphData>> originals;
    for (QCPGraph* graph : graphs)
        originals.append(
            QVector<QCPGraphData>(graph->data()->constBegin(), graph->data()->constEnd()));
    QVector<QVector<QCPGraphData>> copies(originals.size());
    const double copyMs = medianMs(runs, [&] {
        for (int c = 0; c < originals.size(); ++c) {
            copies[c] = QVector<QCPGraphData>();
            copies[c] = originals[c];
            copies[c].detach();
        }
    });
    std::printf("offset.sync_change_ms: %.1f ms\n", ms);
    std::printf("offset.bulk_copy_ms: %.1f ms\n", copyMs);
    std::printf("offset.sync_change_over_bulk_copy: %.2f x\n", ms / copyMs);
    return 0;
}
