// The dose window's live result while a boundary line is dragged: one drag
// step moves the left line a little, copies its position into "LB:" and
// recomputes dose, Cp and Rp of every checked curve, with smoothing. Beside
// it the same step in numpy (python3-numpy): dose, maximum, horizon
// crossings on the smoothed points and Cp of every curve, the smoothed
// points kept from before as the window keeps them; its ratio is quoted
// only when it shows what the window shows.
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

#include "analysis/windowregistry.h"
#include "app/vorlixworkbench.h"
#include "platform/allocatorsettings.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/doseresults.h"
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

// The live step in numpy on the same profiles (written into its folder):
// its median, and the values the window shows of its last step.
const char* const numpyStep = R"PY(
import sys
import numpy as np

folder = sys.argv[1]
curves, points, runs = (int(a) for a in sys.argv[2:5])
keys = np.arange(points, dtype=float)
values = np.fromfile(folder + '/profiles.f64', dtype=np.float64).reshape(curves, points)
# The smoothed copies are made before the drag, as the window keeps them:
# ten passes of the three-point mean of the decimal logarithms.
profiles = []
for v in values:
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
    """One drag step: for every curve the dose over [LB, RB] (the sum of the
    positive trapezoids, the one reaching into the range from the point
    before it included), the horizon at 80 % of the highest value there, Rp
    as the middle of the first and the last crossing of the horizon by the
    smoothed points, and Cp as the mean of the five smoothed values around
    Rp. The plainest numpy for it: the range by searchsorted, whole-array
    passes over its slices."""
    out = []
    for v, s in profiles:
        a = int(np.searchsorted(keys, lb, 'left'))
        b = int(np.searchsorted(keys, rb, 'right'))
        lo = max(a, 1)
        dk = keys[lo:b] - keys[lo - 1:b - 1]
        seg = dk * (v[lo:b] + v[lo - 1:b - 1]) * 0.5 * to_cm
        dose = seg.sum(where=seg > 0)
        horizon = v[a:b].max() * 0.8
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
    # The left line moves back and forth, the first step to the right, as
    # the benchmark drags it.
    global left
    left += (1 if r % 2 == 0 else -1) * points * 0.001
    return step(left, right)


def shown(result):
    # As the window writes them: dose and Cp with three digits, Rp with two
    # decimals.
    return [float(x) for dose, rp, cp in result
            for x in ('%.2e' % dose, '%.2f' % rp, '%.2e' % cp)]


_print_part('peer', work, runs, shown)
)PY";

// The dose, Rp and Cp that the result lines show, curve by curve.
QVector<double> shownResults(const QString& text)
{
    QVector<double> numbers;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QMap<QString, QString> fields = parseInfoStringToMap(line);
        if (fields.isEmpty())
            continue;
        for (const char* field : {"Dose", "Rp", "Cp"})
            numbers.append(fields.value(QLatin1String(field)).toDouble());
    }
    return numbers;
}

} // namespace

int main(int argc, char* argv[])
{
    // The allocator as the program sets it at start.
    AllocatorSettings::keepFreedMemory();
    const BenchSizes sizes = parseSizes(benchArguments(argc, argv), {50, 100000, 9});

    BenchApplication app(argc, argv);

    VorlixWorkbench wb;
    QCustomPlot* plot = wb.getCustomPlot();
    QVector<double> keys, values, profiles;
    for (int c = 0; c < sizes.curves; ++c) {
        implantProfile(sizes.points, c, keys, values);
        QCPGraph* graph = wb.addGraph();
        graph->setName(QStringLiteral("B%1-1").arg(c));
        setGraphData(graph, keys, values);
        graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
        profiles += values;
    }
    QTemporaryDir peerDir;
    if (!peerDir.isValid() || !writeNumbers(peerDir, "profiles.f64", profiles))
        std::fprintf(stderr, "cannot write numpy's profiles\n");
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
    const PeerFigure numpy =
        runNumpyPeer(numpyStep, {peerDir.path(), QString::number(sizes.curves),
                                 QString::number(sizes.points), QString::number(sizes.runs)});
    const QVector<double> shown = shownResults(window->resultLabel->text());
    printPeer("dose.live_recompute", "numpy", stepMs, shown, numpy, 0);
    // The figure quoted before: numpy's time over ours.
    if (sameChecksum(shown, numpy.checksum, 0))
        std::printf("dose.live_recompute_numpy_over_ours: %.2f x\n", numpy.ms / stepMs);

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
