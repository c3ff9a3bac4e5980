// Quantification: the labels that "Create" places on noisy Mtx curves whose
// dominance share hovers around the threshold, the conversion of
// "Calculate" for a group of curves (label edges onto point indices, the
// conversion, the result curves installed), and one mouse fine-tuning call
// of an average rectangle over a long Mtx curve; then the element
// concentration adjustments along x and y of a group of curves.
//
//   bench_quant [mtx curves] [points] [group curves] [labels] [runs] [--quick]
// Defaults: 5 Mtx curves, 100,000 points, a group of 20 curves, 20 labels,
// 9 runs; --quick: 5, 10,000, 5, 5, 3.

#include <cstdio>
#include <random>

#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "quantification/automaticlabelplacement.h"
#include "quantification/concentrationadjustment.h"
#include "quantification/quantitativecalculation.h"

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
    int planned = 0;
    const double createMs = medianMs(runs, [&] {
        planned = AutomaticLabelPlacement::planLabels(mtxViews, element, 0.8).size();
    });
    std::printf("quant.create_labels_%dx%d_noisy_ms: %.2f ms (%d labels)\n", mtxCount, points,
                createMs, planned);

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
    }
    QVector<CurveView> alignCurves = groupViews.mid(0, std::min(groupCount, 5));
    alignCurves.append(shiftedElement);
    int overlap = 0;
    const double calculateMs = medianMs(runs, [&] {
        const QVector<QuantitativeCalculation::LabelEdges> aligned =
            QuantitativeCalculation::alignToDataPoints(alignCurves, edges);
        overlap = QuantitativeCalculation::firstOverlap(aligned);
        for (int l = 0; l < labelCount; ++l)
            labelValues[l].arrowEnd = aligned[l].arrowEnd;
        const QuantitativeCalculation::Result converted =
            QuantitativeCalculation::calculate(shiftedElement, groupViews, labelValues);
        setGraphData(result, converted.element.keys, converted.element.values);
        for (int g = 0; g < groupCount; ++g)
            setGraphData(copies[g], converted.group[g].keys, converted.group[g].values);
    });
    // The figure is only worth quoting when the labels held the points.
    if (overlap >= 0 || result->dataCount() < points - 2) {
        std::printf("the calculation did not convert the curves (%d points)\n",
                    result->dataCount());
        return 1;
    }
    std::printf("quant.calculate_%d_labels_%dx%d_ms: %.2f ms\n", labelCount, groupCount, points,
                calculateMs);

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
