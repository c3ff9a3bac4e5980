// The marker windows on a large profile: one boundary-drag step of the decay
// length window (inputs from the dragged line, then the live result and the
// markers), and a new level in the junction depth window (the level line,
// the crossings and one tracer per crossing).
//
//   bench_markers [points] [crossings] [runs] [--quick]
// Defaults: 100,000 points, 1,000 crossings, 9 runs; --quick: 10,000 points, 100 crossings, 3 runs.

#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "plot/graphdata.h"
#include "statistics/junctiondepthwidget.h"
#include "statistics/junctiondepthwindow.h"
#include "statistics/slopelabelwindow.h"

#include "benchsupport.h"

int main(int argc, char* argv[])
{
    const QVector<int> sizes =
        benchNumbers(benchArguments(argc, argv), {100000, 1000, 9}, {10000, 100, 3}, {100, 2, 1});
    const int points = sizes[0], crossings = sizes[1], runs = sizes[2];
    BenchApplication app(argc, argv);

    VorlixWorkbench wb;
    QCustomPlot* plot = wb.getCustomPlot();
    plot->xAxis->setRange(0, 1000);
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis->setRange(1e15, 1e21);
    // A falling profile with ripples: one decade up and down around 1e18,
    // `crossings` times across the level 1e18.
    QVector<double> keys(points), values(points);
    for (int i = 0; i < points; ++i) {
        keys[i] = 1000.0 * i / points;
        values[i] = std::pow(10.0, 18 + std::sin(M_PI * crossings * (i + 0.5) / points));
    }
    QCPGraph* curve = wb.addGraph();
    curve->setName(QStringLiteral("B-1"));
    setGraphData(curve, keys, values);
    curve->setSelection(QCPDataSelection(curve->data()->dataRange()));

    // Decay length: the left line dragged a step, then the slots the chart
    // handlers call.
    wb.on_actionSlope_Marker_triggered();
    SlopeLabelWindow* slope = wb.windows()->open<SlopeLabelWindow>();
    if (!slope) {
        std::fprintf(stderr, "no decay length window\n");
        return 1;
    }
    slope->setLeftBoundary(100);
    slope->setRightBoundary(900);
    QCPGraph* left = slope->leftBoundaryLine;
    left->setSelection(QCPDataSelection(left->data()->dataRange()));
    int step = 0;
    const double decayMs = medianMs(runs, [&] {
        for (int k = 0; k < 10; ++k) {
            const double x = 100 + (++step % 400) * 0.5;
            for (auto it = left->data()->begin(); it != left->data()->end(); ++it)
                it->key = x;
            slope->renewBoundariesInput_byMouseDragging();
            slope->renewRealTimeResultLabel();
        }
    }) / 10;
    slope->close();

    // Junction depth: a new level each run, so every tracer is re-keyed.
    wb.on_actionJunction_Depth_triggered();
    JunctionDepthWindow* junction = wb.windows()->open<JunctionDepthWindow>();
    if (!junction) {
        std::fprintf(stderr, "no junction depth window\n");
        return 1;
    }
    QLineEdit* input = junction->getJunctionDepthWidget()->concentration_input;
    int level = 0;
    const double junctionMs = medianMs(runs, [&] {
        input->setText(QString::number((++level % 2) ? 1.01e18 : 0.99e18, 'e', 4));
        junction->concentrationInput_editingFinished();
    });
    const int tracers = junction->getJunctionDepthWidget()->getJunctionTracers().size();
    if (tracers < crossings / 2) {
        std::fprintf(stderr, "only %d crossings found\n", tracers);
        return 1;
    }
    junction->close();

    std::printf("markers.decay_live_step_%dk_ms: %.3f ms\n", points / 1000, decayMs);
    std::printf("markers.junction_new_level_%dk_%d_crossings_ms: %.2f ms\n", points / 1000, tracers,
                junctionMs);
    return 0;
}
