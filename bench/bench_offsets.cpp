// A synchronised offset change over the enabled offset curves: one curve's
// offset is set, and every other enabled curve follows and is rebuilt from
// its untouched points. The chart's redraw is queued and not part of it.
// Beside it, its peer: a bulk copy of the same points (both parts of every
// curve), each part's points copied into new memory in one block, as a
// change would do at the least. offset.sync_change_over_bulk_copy is a
// turn's change time over its copy time, the median of the turns: 1 or
// less, the change is as fast.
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

    // Every point a change rewrites: the left and the right part of each curve.
    const auto drawnParts = [&] {
        QVector<QVector<QCPGraphData>> parts;
        for (OffsetCurve* c : offsetCurves)
            for (QCPGraph* part : {c->getCurve(), c->getCurve_R()})
                if (part)
                    parts.append(QVector<QCPGraphData>(part->data()->constBegin(),
                                                       part->data()->constEnd()));
        return parts;
    };
    const QVector<QVector<QCPGraphData>> originals = drawnParts();
    QVector<QVector<QCPGraphData>> copies(originals.size());
    // The change and its peer take turns after a warm-up of each, so that
    // both meet the same load of the machine.
    double offset = 0;
    QVector<double> changes, bulkCopies, ratios;
    for (int r = 0; r <= runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        offset += 1;
        offsetCurves.first()->setOffset(offset);
        const double change = timer.nsecsElapsed() / 1e6;
        timer.restart();
        for (int c = 0; c < originals.size(); ++c) {
            copies[c] = QVector<QCPGraphData>();
            copies[c] = originals[c];
            copies[c].detach();
        }
        const double copy = timer.nsecsElapsed() / 1e6;
        if (r > 0) {
            changes.append(change);
            bulkCopies.append(copy);
            ratios.append(change / copy);
        }
    }
    if (offsetCurves.last()->getOffset() != offset) {
        std::printf("the enabled curves did not follow\n");
        return 1;
    }
    // The points a change rewrote, and those the copies hold: the same many.
    qint64 rewritten = 0, copied = 0;
    for (const QVector<QCPGraphData>& part : drawnParts())
        rewritten += part.size();
    for (const QVector<QCPGraphData>& copy : copies)
        copied += copy.size();
    if (rewritten != qint64(curves) * points) {
        std::printf("the parts hold %lld points, not %lld\n", rewritten, qint64(curves) * points);
        return 1;
    }
    std::printf("offset.sync_change_checksum: %lld (bulk copy: %lld)\n", rewritten, copied);
    const double ms = median(changes);
    const double copyMs = median(bulkCopies);
    std::printf("offset.sync_change_ms: %.1f ms\n", ms);
    std::printf("offset.bulk_copy_ms: %.1f ms\n", copyMs);
    if (copied == rewritten)
        std::printf("offset.sync_change_over_bulk_copy: %.2f x (ratio of the medians %.2f x)\n",
                    median(ratios), ms / copyMs);
    else
        std::printf("offset.sync_change_over_bulk_copy: no ratio, the copies hold other points\n");
    return 0;
}
