// The dose window's live result while a boundary line is dragged: one drag
// step moves the left line a little, copies its position into "LB:" and
// recomputes dose, Cp and Rp of every checked curve, with smoothing.
//
//   bench_dose [curves] [points] [runs] [--quick]
// Defaults: 50 curves x 100,000 points, lines at 20 % and 80 % of the range,
// 10 smoothing passes, 9 runs; --quick: 5 curves x 10,000 points, 3 runs.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <cmath>
#include <cstdio>

#include "app/vorlixworkbench.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/sdosewidget.h"
#include "statistics/tabdoseanalysiswindow.h"

#include "benchsupport.h"

namespace {

// An implant profile: a Gaussian peak over a flat background, with a little
// ripple so that smoothing has something to do.
void implantProfile(int points, int index, QVector<double>& keys, QVector<double>& values)
{
    keys.resize(points);
    values.resize(points);
    const double peak = points * (0.4 + 0.002 * index);
    const double width = points * 0.08;
    for (int i = 0; i < points; ++i) {
        const double d = (i - peak) / width;
        keys[i] = i;
        values[i] = 1e16 + 1e20 * (1 + 0.01 * index) * std::exp(-0.5 * d * d) * (1 + 0.02 * std::sin(i * 0.7));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchSizes sizes = parseSizes(benchArguments(argc, argv), {50, 100000, 9});

    BenchApplication app(argc, argv);

    VorlixWorkbench wb;
    QCustomPlot* plot = wb.getCustomPlot();
    QVector<double> keys, values;
    for (int c = 0; c < sizes.curves; ++c) {
        implantProfile(sizes.points, c, keys, values);
        QCPGraph* graph = wb.addGraph();
        graph->setName(QStringLiteral("B%1-1").arg(c));
        setGraphData(graph, keys, values);
        graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
    }
    plot->xAxis->setRange(0, sizes.points);
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis->setRange(1e15, 1e21);

    wb.on_actionDose_Analysis_2_triggered();
    DoseAnalysisWindow* window = wb.doseAnalysisWindow;
    if (!window || window->getCheckedCurves_curveInfoList().size() != sizes.curves) {
        std::fprintf(stderr, "the dose window did not open on every curve\n");
        return 1;
    }
    SDoseWidget* inputs = window->getDoseWidget();
    inputs->cp_checkBox->setChecked(true);
    inputs->rp_checkBox->setChecked(true);
    inputs->smooth_checkBox->setChecked(true);
    inputs->smooth_spinBox->setValue(10);
    const double left = 0.2 * sizes.points, right = 0.8 * sizes.points;
    window->showBounudaries_checkBox->setChecked(true);
    window->setLeftBoundary(left);
    window->setRightBoundary(right);
    window->renewRealTimeDoseResult();
    if (window->resultLabel->text().count(QStringLiteral("Rp:")) != sizes.curves) {
        std::fprintf(stderr, "no Rp for every curve: %s\n", qPrintable(window->resultLabel->text()));
        return 1;
    }

    // A drag step as the chart's handlers make it: the selected line moves,
    // its position goes into "LB:", and the result is recomputed.
    QCPGraph* line = window->leftBoundaryLine;
    line->setSelection(QCPDataSelection(line->data()->dataRange()));
    int step = 0;
    const double stepMs = medianMs(sizes.runs, [&]() {
        const double shift = (++step % 2 ? 1.0 : -1.0) * sizes.points * 0.001;
        for (auto it = line->data()->begin(); it != line->data()->end(); ++it)
            it->key += shift;
        window->renewBoundariesInput_byMouseDragging();
        window->renewRealTimeDoseResult();
    });
    std::printf("dose.live_recompute_ms: %.1f ms\n", stepMs);

    // The same step with the smoothing switched off: what the cache of the
    // smoothed copies leaves of the smoothing's cost.
    inputs->smooth_checkBox->setChecked(false);
    const double plainMs = medianMs(sizes.runs, [&]() {
        const double shift = (++step % 2 ? 1.0 : -1.0) * sizes.points * 0.001;
        for (auto it = line->data()->begin(); it != line->data()->end(); ++it)
            it->key += shift;
        window->renewBoundariesInput_byMouseDragging();
        window->renewRealTimeDoseResult();
    });
    std::printf("dose.live_recompute_unsmoothed_ms: %.1f ms\n", plainMs);

    // The first pass after the smoothing is switched on: every copy made.
    const double firstMs = medianMs(std::min(sizes.runs, 3), [&]() {
        inputs->smooth_checkBox->setChecked(false);
        inputs->smooth_checkBox->setChecked(true);
    });
    std::printf("dose.smoothing_switched_on_ms: %.0f ms\n", firstMs);
    return 0;
}
