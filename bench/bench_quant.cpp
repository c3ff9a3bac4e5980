// Quantification: the labels that "Create" places on noisy Mtx curves whose
// dominance share hovers around the threshold, the conversion of
// "Calculate" for a group of curves (label edges onto point indices, the
// conversion, the result curves handed to the chart), the Calculate of
// every row of the RSF calibration window, and one mouse fine-tuning call
// of an average rectangle over a long Mtx curve; then the element
// concentration adjustments along x and y of a group of curves. Beside
// Create, Calculate and the RSF rows the same work in numpy
// (python3-numpy) on the same numbers, run from here with the allocator
// settings the program makes at start and the OpenBLAS variables unset;
// each side prints a checksum of what it found, and numpy's time over ours
// is printed only where the two agree, with the program's helpers and, as
// `..._one_thread`, with the parallel pool held to the calling thread. Ours
// and numpy's take turns, three rounds (one with --quick): the times are the
// medians over the rounds, the ratios the medians of the rounds' ratios.
// Pin the run to two cores (taskset -c a,b bench_quant): python inherits it.
//
//   bench_quant [mtx curves] [points] [group curves] [labels] [runs] [--quick]
// Defaults: 5 Mtx curves, 100,000 points, a group of 20 curves, 20 labels
// and 20 RSF rows, 9 runs; --quick: 5, 10,000, 5, 5, 3.

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <random>

#include "analysis/windowregistry.h"
#include "app/vorlixworkbench.h"
#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "platform/parallelwork.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "plot/resultpoints.h"
#include "quantification/automaticlabelplacement.h"
#include "quantification/concentrationadjustment.h"
#include "quantification/quantitativecalculation.h"
#include "quantification/rsfcalibration.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"
#include "quantification/rsfquantificationcalibrationinputwidget.h"

#include "benchsupport.h"

namespace {

QVector<double> depthKeys(int points)
{
    QVector<double> keys(points);
    for (int i = 0; i < points; ++i)
        keys[i] = i * 0.1;
    return keys;
}

// The first Mtx curve dominates a layer with a share close to 0.8 that the
// noise carries over and under the threshold; the others rise in the
// substrate (the last tenth).
QVector<QVector<double>> noisyMtxCurves(int curves, int points)
{
    std::mt19937 random(57);
    std::normal_distribution<double> noise(0.0, 0.03);
    QVector<QVector<double>> values(curves, QVector<double>(points));
    const double other = 1.0 / (4.0 * (curves - 1));
    for (int i = 0; i < points; ++i) {
        const bool substrate = i >= points - points / 10;
        for (int c = 0; c < curves; ++c) {
            const double level = c == 0 ? (substrate ? 0.05 : 1.0) : (substrate ? 1.0 : other);
            values[c][i] = 5e22 * level * (1.0 + noise(random));
        }
    }
    return values;
}

// The numpy side of Create, Calculate and the RSF rows, on the numbers
// written into its folder: each part as a numpy user writes it, in
// whole-array passes, its result kept until the next run and its checksum
// printed beside its median for the benchmark to compare with ours.
const char* const numpyPeer = R"PY(
import sys
import numpy as np

folder, runs = sys.argv[1], int(sys.argv[2])
def load(name, shape=None):
    a = np.fromfile(folder + '/' + name, dtype=np.float64)
    return a if shape is None else a.reshape(shape)

sizes = load('sizes.f64').astype(int)
mtx_count, points, group_count, label_count, rsf_rows = sizes
keys = load('keys.f64')
mtx = load('mtx.f64', (mtx_count, points))
element_keys = load('element_keys.f64')
element_values = load('element_values.f64')
threshold = 0.8


def plan(r):
    """Create: the labels' corners, as arrays. Each point goes to the first
    Mtx curve whose share of the normalised sum is above the threshold; the
    runs of one curve are cut where that curve steps (a slope above 0.003),
    the others make one label each. The plainest numpy for it: the shares
    in whole-array passes, the runs and cuts by searchsorted on their
    indices."""
    n = mtx.shape[1]
    scaled = mtx / mtx.max(axis=1)[:, None]
    total = scaled.sum(axis=0)
    types = np.full(n, -1)
    for c in range(mtx_count - 1, -1, -1):
        types[scaled[c] / total > threshold] = c
    change = np.flatnonzero(types[1:n - 1] != types[:n - 2])
    begins = np.concatenate(([0], change + 1))
    ends = np.concatenate((change, [n - 1]))
    kinds = types[begins]
    # The element of Create is measured on the keys of the Mtx curves, so
    # the smallest and the largest key of an index are the first curve's.
    left_k, left_v = keys[begins], mtx[0, begins]
    right_k, right_v = keys[ends], mtx[0, ends]
    top, bottom = np.maximum(left_v, right_v), np.minimum(left_v, right_v)
    default = kinds < 0
    out = []
    for c in range(mtx_count):
        mine = np.flatnonzero(kinds == c)
        v = mtx[c]
        steps = np.flatnonzero(np.abs(np.diff(v) / np.diff(keys)) > 0.003) + 1
        lo = np.maximum(1, np.searchsorted(keys, left_k[mine], 'left'))
        hi = np.searchsorted(keys, right_k[mine], 'right')
        a = np.searchsorted(steps, lo, 'left')
        b = np.maximum(a, np.searchsorted(steps, hi, 'left'))
        stepped = b > a
        default[mine[~stepped]] = True
        mine, lo, hi, a, b = mine[stepped], lo[stepped], hi[stepped], a[stepped], b[stepped]
        # Each run's boundaries: its first index, its steps, its last index,
        # of two on one index the first left out.
        count = b - a + 2
        start = np.cumsum(count) - count
        run = np.repeat(np.arange(mine.size), count)
        place = np.arange(count.sum()) - start[run]
        bounds = np.empty(count.sum(), dtype=np.int64)
        inner = (place > 0) & (place < count[run] - 1)
        bounds[inner] = steps[(a[run] + place - 1)[inner]]
        bounds[start] = lo
        bounds[start + count - 1] = hi - 1
        keep = np.ones(bounds.size, dtype=bool)
        keep[start[steps[a] == lo]] = False
        last_step = start + count - 2
        keep[last_step[steps[b - 1] == hi - 1]] = False
        bounds, run = bounds[keep], run[keep]
        pair = run[1:] == run[:-1]
        first = bounds[:-1][pair]
        second = bounds[1:][pair]
        pair_run = run[1:][pair]
        closes = np.append(run[2:] != run[1:-1], True)[pair]
        last = np.where(closes, second, second - 1)
        valid = (last >= 0) & (keys[first] < keys[np.maximum(last, 0)])
        boxes = np.bincount(pair_run[valid], minlength=mine.size)
        default[mine[boxes == 0]] = True
        f, l = first[valid], last[valid]
        out.append((keys[f], np.maximum(v[f], v[l]), keys[l], np.minimum(v[f], v[l])))
    d = np.flatnonzero(default)
    out.append((left_k[d], top[d], right_k[d], bottom[d]))
    return out


def labels_checksum(labels):
    return [sum(part[0].size for part in labels)] + _bits(*(column for part in labels
                                                             for column in part))


_print_part('create', plan, runs, labels_checksum)

# Calculate: label edges onto the indices, then the conversion of the
# element and of the group.
group = load('group.f64', (group_count, points))
edges = load('edges.f64', (label_count, 7))
align_keys = np.vstack((np.broadcast_to(keys, (min(group_count, 5), points)), element_keys))


def calculate(r):
    """Calculate: every label edge strictly between the smallest and the
    largest key of one index moves out to it; then each curve's keys become
    the running sum of its label's rate times its key step, and the
    element's values value / average * factor of its label, over the points
    up to the last arrow's end. The plainest numpy for it: the index's key
    extremes as reductions over the curves, the edges moved by searchsorted,
    each label's rate, factor and average applied to its slice in place,
    the running sum by cumsum; the group curves' values stay where they
    are."""
    smallest = align_keys.min(axis=0)
    largest = align_keys.max(axis=0)
    moved = edges[:, :4].copy()
    for column, to in ((0, smallest), (1, largest), (2, smallest), (3, largest)):
        e = moved[:, column]
        i = np.clip(np.searchsorted(smallest, e, 'left') - 1, 0, points - 1)
        inside = (smallest[i] < e) & (e < largest[i])
        e[inside] = to[i][inside]
    ends = np.maximum.accumulate(np.searchsorted(element_keys, moved[:, 1], 'right'))
    n = ends[-1]
    spans = [(b, e, rate, factor, average)
             for b, e, (rate, factor, average) in zip(np.concatenate(([0], ends[:-1])), ends,
                                                        edges[:, 4:7])
             if e > b]

    def converted_keys(k):
        step = np.empty(n)
        step[0] = k[0]
        np.subtract(k[1:n], k[:n - 1], out=step[1:])
        for b, e, rate, _, _ in spans:
            step[b:e] *= rate
        return np.cumsum(step, out=step)

    values = np.empty(n)
    for b, e, _, factor, average in spans:
        np.divide(element_values[b:e], average, out=values[b:e])
        values[b:e] *= factor
    result = [(converted_keys(element_keys), values)]
    for g in range(group_count):
        result.append((converted_keys(keys), group[g, :n]))
    return result


def curves_checksum(result):
    return [result[0][0].size, result[0][0][-1], result[-1][0][-1]] + _bits(
        *(column for curve in result for column in curve))


_print_part('calculate', calculate, runs, curves_checksum)

# RSF: each row's mean of its element curve and of the reference curve
# between its boundaries.
rsf_values = load('rsf_values.f64', (rsf_rows + 1, points))
rsf_rows_bounds = load('rsf_bounds.f64', (rsf_rows, 3))


def rsf(r):
    """RSF: concentration * mean(reference in range) / mean(element in
    range) for every row. The plainest numpy for it: the range by
    searchsorted, the means of the slices."""
    reference = rsf_values[-1]
    out = np.empty(rsf_rows)
    for r, (left, right, concentration) in enumerate(rsf_rows_bounds):
        a = np.searchsorted(keys, left, 'left')
        b = np.searchsorted(keys, right, 'right')
        out[r] = concentration * reference[a:b].mean() / rsf_values[r, a:b].mean()
    return out


_print_part('rsf', rsf, runs, list)

# The same on points held as the chart holds them, a key and a value side
# by side (as np.loadtxt(..., unpack=True) leaves a profile's columns): the
# values 16 bytes apart.
held = np.empty((rsf_rows + 1, points, 2))
held[:, :, 0] = keys
held[:, :, 1] = rsf_values
rsf_values = held[:, :, 1]
_print_part('rsf_points', rsf, runs, list)
)PY";

} // namespace

int main(int argc, char* argv[])
{
    const QVector<int> sizes = benchNumbers(benchArguments(argc, argv), {5, 100000, 20, 20, 9},
                                            {5, 10000, 5, 5, 3}, {2, 100, 1, 1, 1});
    const int mtxCount = sizes[0], points = sizes[1], groupCount = sizes[2], labelCount = sizes[3],
              runs = sizes[4];

    BenchApplication app(argc, argv);

    // Create: the labels' places on plain vectors.
    const QVector<double> keys = depthKeys(points);
    const QVector<QVector<double>> mtxValues = noisyMtxCurves(mtxCount, points);
    QVector<CurveView> mtxViews;
    for (const QVector<double>& values : mtxValues)
        mtxViews.append(CurveView::ofVectors(keys, values));
    const QVector<double> elementValues(points, 1e3);
    const CurveView element = CurveView::ofVectors(keys, elementValues);
    // The element measured a little later than the matrix at every index, so
    // that label edges between the two move onto the index.
    QVector<double> elementKeys = keys;
    for (double& key : elementKeys)
        key += 0.03;
    const CurveView shiftedElement = CurveView::ofVectors(elementKeys, elementValues);
    QVector<AutomaticLabelPlacement::PlannedLabel> planned;
    const auto create = [&] {
        planned = AutomaticLabelPlacement::planLabels(mtxViews, element, 0.8);
    };

    // Calculate: a group of curves, evenly covered by single labels.
    QCustomPlot plot;
    plot.setViewport(QRect(0, 0, 1200, 800));
    plot.xAxis->setRange(0, keys.last());
    plot.yAxis->setRange(0, 1e23);
    QVector<QVector<double>> groupValues;
    QVector<CurveView> groupViews;
    QVector<QCPGraph*> copies;
    for (int g = 0; g < groupCount; ++g) {
        QVector<double> values(points);
        for (int i = 0; i < points; ++i)
            values[i] = 1e18 + g * 1e16 + i;
        groupValues.append(values);
        copies.append(plot.addGraph());
    }
    for (const QVector<double>& values : groupValues)
        groupViews.append(CurveView::ofVectors(keys, values));
    QCPGraph* result = plot.addGraph();
    QVector<QuantitativeCalculation::LabelEdges> edges;
    QVector<QuantitativeCalculation::LabelValues> labelValues;
    QVector<double> edgeNumbers;
    const double span = keys.last() / labelCount;
    for (int l = 0; l < labelCount; ++l) {
        // Edges between the keys of one index, so that every one moves.
        QuantitativeCalculation::LabelEdges e;
        e.arrowStart = e.rectLeft = l * span + 0.01;
        e.arrowEnd = e.rectRight = (l + 1) * span - 0.08;
        edges.append(e);
        QuantitativeCalculation::LabelValues v;
        v.arrowEnd = e.arrowEnd;
        v.sr = 2;
        v.rsf = 1e20;
        v.average = 5e22;
        labelValues.append(v);
        edgeNumbers << e.arrowStart << e.arrowEnd << e.rectLeft << e.rectRight << v.sr << v.rsf
                    << v.average;
    }
    QVector<CurveView> alignCurves = groupViews.mid(0, std::min(groupCount, 5));
    alignCurves.append(shiftedElement);
    int overlap = 0;
    // As the window's Calculate does it: the edges aligned, the conversion
    // written into the points the chart takes over.
    const auto calculate = [&] {
        const QVector<QuantitativeCalculation::LabelEdges> aligned =
            QuantitativeCalculation::alignToDataPoints(alignCurves, edges);
        overlap = QuantitativeCalculation::firstOverlap(aligned);
        for (int l = 0; l < labelCount; ++l)
            labelValues[l].arrowEnd = aligned[l].arrowEnd;
        const QuantitativeCalculation::Conversion conversion(shiftedElement, labelValues);
        ResultPoints::write(result, conversion.elementCount(), {},
                            [&](const PointSpan& out) { return conversion.writeElement(out); });
        for (int g = 0; g < groupCount; ++g)
            ResultPoints::write(
                copies[g], conversion.groupCount(groupViews[g]), {},
                [&](const PointSpan& out) { return conversion.writeGroup(groupViews[g], out); });
    };

    // RSF: the Calculate of every row of the calibration window, each row
    // on an element curve of its own against one reference curve, between
    // boundaries that hold most of their points.
    const int rsfRows = labelCount;
    VorlixWorkbench workbench;
    QVector<QVector<double>> rsfValues;
    QVector<double> rsfBounds;
    QJsonArray rows;
    for (int r = 0; r <= rsfRows; ++r) {
        QVector<double> values(points);
        for (int i = 0; i < points; ++i)
            values[i] = (r + 1) * 1e17 * (1.0 + 0.25 * std::sin(i * 0.01 + r));
        rsfValues.append(values);
        QCPGraph* curve = workbench.addGraph();
        curve->setName(r < rsfRows ? QStringLiteral("E%1-1").arg(r) : QStringLiteral("Si-1"));
        setGraphData(curve, keys, values);
        if (r == rsfRows)
            break;
        const double left = keys.at(points / 10 + r), right = keys.at(points * 9 / 10 - r);
        const double concentration = 1e19 * (r + 1);
        rsfBounds << left << right << concentration;
        const QString l = QString::number(left, 'g', 17), rb = QString::number(right, 'g', 17);
        rows.append(QJsonObject{{"element", QStringLiteral("E%1-1").arg(r)},
                                {"REF", "Si-1"},
                                {"ELMT_LB", l},
                                {"ELMT_RB", rb},
                                {"REF_LB", l},
                                {"REF_RB", rb},
                                {"Conc", QString::number(concentration, 'g', 17)},
                                {"RSF", ""}});
    }
    workbench.createRSFQuantificationCalibrationAnalysisWindow_byJsonObject(QJsonObject{
        {"type", "RSF Quantification Calibration Analysis Window"}, {"inputWidgetList", rows}});
    RSFQuantificationCalibrationAnalysisWindow* rsfWindow =
        workbench.windows()->open<RSFQuantificationCalibrationAnalysisWindow>();
    const QList<RSFQuantificationCalibrationInputWidget*> rsfInputs =
        rsfWindow ? rsfWindow->rows() : QList<RSFQuantificationCalibrationInputWidget*>();
    if (rsfInputs.size() != rsfRows) {
        std::fprintf(stderr, "the RSF window did not open its %d rows\n", rsfRows);
        return 1;
    }
    const auto rsf = [&] {
        for (RSFQuantificationCalibrationInputWidget* row : rsfInputs)
            row->calculateButtonClicked();
    };

    // numpy on the same numbers, in turns with ours.
    QTemporaryDir peerDir;
    const bool written = peerDir.isValid() &&
                         writeNumbers(peerDir, "sizes.f64",
                                      {double(mtxCount), double(points), double(groupCount),
                                       double(labelCount), double(rsfRows)}) &&
                         writeNumbers(peerDir, "keys.f64", keys) &&
                         writeNumbers(peerDir, "mtx.f64", joined(mtxValues)) &&
                         writeNumbers(peerDir, "element_keys.f64", elementKeys) &&
                         writeNumbers(peerDir, "element_values.f64", elementValues) &&
                         writeNumbers(peerDir, "group.f64", joined(groupValues)) &&
                         writeNumbers(peerDir, "edges.f64", edgeNumbers) &&
                         writeNumbers(peerDir, "rsf_values.f64", joined(rsfValues)) &&
                         writeNumbers(peerDir, "rsf_bounds.f64", rsfBounds);
    const QByteArray rsfFigure = "calib.rsf_" + QByteArray::number(rsfRows) + "_rows";
    // The RSF rows twice: against numpy on plain arrays and on values as far
    // apart as the chart keeps them.
    const QVector<NumpyPart> parts{{"quant.create", "create", create},
                                   {"quant.calculate", "calculate", calculate},
                                   {rsfFigure, "rsf", rsf},
                                   {rsfFigure + "_on_points", "rsf_points", rsf}};
    const NumpyTurns turns = numpyTurns(numpyRounds(benchArguments(argc, argv)), runs, parts, [&] {
        return written ? runNumpyParts(numpyPeer, {peerDir.path(), QString::number(runs)})
                       : QHash<QByteArray, PeerFigure>();
    });

    std::printf("quant.create_labels_%dx%d_noisy_ms: %.2f ms (%d labels)\n", mtxCount, points,
                turns.ours[0].ms, planned.size());
    std::printf("quant.create_labels_%dx%d_noisy_one_thread_ms: %.2f ms\n", mtxCount, points,
                turns.ours[0].oneThreadMs);
    PointBits plannedBits;
    for (const AutomaticLabelPlacement::PlannedLabel& label : planned)
        for (const NumericPoint& corner : {label.topLeftPoint, label.bottomRightPoint}) {
            plannedBits.add(corner.key);
            plannedBits.add(corner.value);
        }
    const QVector<double> createChecksum =
        QVector<double>{double(planned.size())} + plannedBits.halves();

    // The figure is only worth quoting when the labels held the points.
    if (overlap >= 0 || result->dataCount() < points - 2) {
        std::printf("the calculation did not convert the curves (%d points)\n",
                    result->dataCount());
        return 1;
    }
    std::printf("quant.calculate_%d_labels_%dx%d_ms: %.2f ms\n", labelCount, groupCount, points,
                turns.ours[1].ms);
    std::printf("quant.calculate_%d_labels_%dx%d_one_thread_ms: %.2f ms\n", labelCount, groupCount,
                points, turns.ours[1].oneThreadMs);
    // The converted curves: the element's count, its last key and the last
    // group curve's, and the bits of every key and value.
    PointBits curvesBits;
    for (const QCPGraph* curve : QVector<QCPGraph*>{result} + copies)
        curvesBits.addPoints(curve->data()->constBegin(), curve->data()->constEnd());
    const QCPGraph* lastCopy = copies.isEmpty() ? result : copies.last();
    const QVector<double> calculateChecksum =
        QVector<double>{double(result->dataCount()), (result->data()->constEnd() - 1)->key,
                        (lastCopy->data()->constEnd() - 1)->key} +
        curvesBits.halves();

    std::printf("calib.rsf_%d_rows_%d_ms: %.3f ms\n", rsfRows, points, turns.ours[2].ms);
    std::printf("calib.rsf_%d_rows_%d_one_thread_ms: %.3f ms\n", rsfRows, points,
                turns.ours[2].oneThreadMs);
    // Each row's factor to the last bit, from the means the rows take, and
    // the texts the rows show from them.
    QVector<double> rsfChecksum;
    for (int r = 0; r < rsfRows; ++r) {
        const double left = rsfBounds[3 * r], right = rsfBounds[3 * r + 1];
        const QVector<double> means = RsfCalibration::meansBetween(
            {{CurveView::ofVectors(keys, rsfValues[r]), left, right},
             {CurveView::ofVectors(keys, rsfValues[rsfRows]), left, right}});
        const double factor = RsfCalibration::rsf(rsfBounds[3 * r + 2], means[1], means[0]);
        if (RsfCalibration::text(factor) != rsfInputs[r]->rsfLineEdit->text()) {
            std::fprintf(stderr, "row %d shows %s, not %s\n", r,
                         qPrintable(rsfInputs[r]->rsfLineEdit->text()),
                         qPrintable(RsfCalibration::text(factor)));
            return 1;
        }
        rsfChecksum.append(factor);
    }

    printNumpyTurn(turns, parts, 0, createChecksum, 0);
    printNumpyTurn(turns, parts, 1, calculateChecksum, 0);
    // The means are the pairwise sums of the whole ranges; numpy sums a long
    // array pairwise in blocks of its buffer's 8,192 values, one block after
    // the other, so the factors agree to rounding, not to the bit.
    printNumpyTurn(turns, parts, 2, rsfChecksum, 1e-14);
    printNumpyTurn(turns, parts, 3, rsfChecksum, 1e-14);

    // Fine tuning: one drag step of a corner of a label over a long Mtx curve.
    QCPGraph* mtx = plot.addGraph();
    mtx->setName(QStringLiteral("Si-1"));
    setGraphData(mtx, keys, mtxValues.first());
    LabelManager labels(&plot);
    AvgRectangleLabel* label = labels.createAvgRectangleLabel(
        QCPGraphData(keys.at(points / 10), 8e22), QCPGraphData(keys.at(points * 9 / 10), 2e22),
        QStringLiteral("nm"), QStringLiteral("avgRectangleLabel"));
    label->appendMtxGraph(mtx, 2, 1e20);
    plot.replot();
    label->enterFineTuningMode(QPoint(), nullptr);
    const QPoint corner(qRound(plot.xAxis->coordToPixel(keys.at(points * 9 / 10))),
                        qRound(plot.yAxis->coordToPixel(2e22)));
    int step = 0;
    const double fineTuneNs = medianNsPerCall(runs, 20, [&] {
        label->fineTuning(corner + QPoint(step % 2, 0));
        ++step;
    });
    std::printf("quant.finetune_call_%d_us: %.1f us\n", points, fineTuneNs / 1000.0);

    // The element-concentration adjustments of a group: the key steps
    // scaled over ten intervals along x, ten pieces of factor and constant
    // along y.
    QVector<ConcentrationAdjustment::Interval> intervals;
    QVector<ConcentrationAdjustment::Piece> pieces;
    const double depth = keys.last();
    for (int i = 0; i < 10; ++i) {
        intervals.append({depth * i / 10, depth * (i + 0.5) / 10, 1.0 + i * 0.01});
        pieces.append({depth * i / 10, depth * (i + 0.5) / 10, 1.0 + i * 0.01, 1e15});
    }
    const double adjustXMs = medianMs(runs, [&] {
        for (int c = 0; c < groupCount; ++c)
            ConcentrationAdjustment::adjustKeys(keys, intervals);
    });
    std::printf("quant.adjust_x_%dx%d_ms: %.2f ms\n", groupCount, points, adjustXMs);
    NumericPoints profile(points);
    for (int i = 0; i < points; ++i)
        profile[i] = {keys[i], mtxValues.first()[i]};
    const double adjustYMs = medianMs(runs, [&] {
        for (int c = 0; c < groupCount; ++c) {
            NumericPoints corrected = profile;
            ConcentrationAdjustment::applyPieces(corrected, pieces,
                                                 ConcentrationAdjustment::ZeroBound::OpenEnd);
        }
    });
    std::printf("quant.adjust_y_%dx%d_ms: %.2f ms\n", groupCount, points, adjustYMs);
    return 0;
}
