// The dose window's live result while a boundary line is dragged: one drag
// step moves the left line a little, copies its position into "LB:" and
// recomputes dose, Cp and Rp of every checked curve, with smoothing. Beside
// it the same step in numpy (python3-numpy): dose, maximum, horizon
// crossings on the smoothed points and Cp of every curve, the smoothed
// points kept from before as the window keeps them.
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
#include "analysis/windowregistry.h"
#include "platform/allocatorsettings.h"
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
        values[i] = 1e16 + 1e20 * (1 + 0.01 * index) * std::exp(-0.5 * d * d) *
                               (1 + 0.02 * std::sin(i * 0.7));
    }
}

// The live step in numpy on the same profiles; prints its median in ms.
const char* const numpyStep = R"PY(
import sys
import numpy as np

curves, points, runs = (int(a) for a in sys.argv[1:4])
keys = np.arange(points, dtype=float)
profiles = []
for c in range(curves):
    peak = points * (0.4 + 0.002 * c)
    width = points * 0.08
    d = (keys - peak) / width
    v = 1e16 + 1e20 * (1 + 0.01 * c) * np.exp(-0.5 * d * d) * (1 + 0.02 * np.sin(keys * 0.7))
    t = np.log10(v)
    for _ in range(10):
        n = np.empty_like(t)
        n[1:-1] = (t[:-2] + t[1:-1] + t[2:]) / 3
        n[0] = (2 * t[0] + t[1]) / 3
        n[-1] = (2 * t[-1] + t[-2]) / 3
        t = n
    profiles.append((v, 10 ** t))

to_cm = 0.0001 / 1000.0  # nm


def step(lb, rb):
    out = []
    for v, s in profiles:
        a = int(np.searchsorted(keys, lb, 'left'))
        b = int(np.searchsorted(keys, rb, 'right'))
        k = keys[a:b]
        dk = k[1:] - k[:-1]
        seg = dk * (v[a + 1:b] + v[a:b - 1]) * 0.5 * to_cm
        dose = seg[seg > 0].sum()
        horizon = v[a:b].max() * 0.8
        lo = max(a, 1)
        dq = horizon - s[lo - 1:b - 1]
        dp = horizon - s[lo:b]
        cross = np.flatnonzero(dq * dp < 0)
        if cross.size == 0:
            out.append((dose, np.nan, np.nan))
            continue
        ends = cross[[0, -1]]
        nearer = np.where(np.abs(dq[ends]) < np.abs(dp[ends]), ends + lo - 1, ends + lo)
        rp = (keys[nearer[0]] + keys[nearer[1]]) * 0.5
        c = int(np.clip(np.searchsorted(keys, rp), 0, points - 1))
        cp = s[np.clip(np.arange(c - 2, c + 3), 0, points - 1)].mean()
        out.append((dose, rp, cp))
    return out


left, right = 0.2 * points, 0.8 * points


def work(r):
    global left
    left += (1 if r % 2 else -1) * points * 0.001
    step(left, right)
)PY";

} // namespace

int main(int argc, char* argv[])
{
    // The allocator as the program sets it at start.
    AllocatorSettings::keepFreedMemory();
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
    DoseAnalysisWindow* window = wb.windows()->open<DoseAnalysisWindow>();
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
        std::fprintf(stderr, "no Rp for every curve: %s\n",
                     qPrintable(window->resultLabel->text()));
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
    const double numpyMs =
        numpyMedianMs(numpyStep, {QString::number(sizes.curves), QString::number(sizes.points),
                                  QString::number(sizes.runs)});
    if (numpyMs >= 0) {
        std::printf("dose.live_recompute_numpy_ms: %.1f ms\n", numpyMs);
        std::printf("dose.live_recompute_numpy_over_ours: %.2f x\n", numpyMs / stepMs);
    } else {
        std::fprintf(stderr, "numpy's figure left out: python3 with numpy did not run\n");
    }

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
