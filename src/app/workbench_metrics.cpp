// Per-curve read-outs of the main window (length, height, extremes, average,
// spread, point spacing), the curve records' length, height and point
// spacing as they were when the curve was created, and the magnification
// read-outs built on them.

#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QLCDNumber>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "plot/tessalineplot.h"
#include "rework/replacemerge.h"
#include "platform/debugchannel.h"
#include "platform/parallelwork.h"

namespace {
// The points with lower <= key <= upper, as a pair of iterators.
std::pair<QCPGraphDataContainer::const_iterator, QCPGraphDataContainer::const_iterator>
pointsIn(const QCPGraph* graph, double lower, double upper)
{
    // findBegin and findEnd get false for their expanded-range argument, so no neighbour just
    // outside the bounds is included. With true, a point below lower or above upper would join the
    // extremes, the averages and the spacing.
    const auto data = graph->data();
    auto begin = data->findBegin(lower, false);
    auto end = data->findEnd(upper, false);
    // When lower is greater than upper, findEnd lands before findBegin. With keys 1 to 6, lower 5
    // and upper 2, begin is at index 4 and end at index 2; taking the larger gives an empty range
    // instead of one a loop would run past. The iterators point into the graph's own container, so
    // they hold only until its data changes.
    return {begin, std::max(begin, end)};
}

// Scans the range once and keeps the value that wins under the comparison passed in: std::less
// gives the minimum, std::greater the maximum. Both are strict, so among equal values the first
// one stays.
template <typename Compare>
double extremeValue(const QCPGraph* graph, double lower, double upper, Compare better)
{
    if (!graph)
        return 0;
    const auto [begin, end] = pointsIn(graph, lower, upper);
    if (begin == end)
        return 0;
    // Starting from the first point and not from 0 matters: a maximum over values that are all
    // negative would otherwise come out as 0.
    double result = begin->value;
    for (auto it = begin; it != end; ++it) {
        if (better(it->value, result))
            result = it->value;
    }
    return result;
}

// Whether a value is to be worked out: on a reset, or while none other
// than 0 is recorded (a renewal over every curve then reads only the new
// ones).
bool due(const std::optional<double>& recorded, bool reset)
{
    // A recorded 0 counts as not yet recorded, so a curve that had no points when it was first
    // measured gets its real figure at the next renewal. A recorded 12.5 stays as it is until a
    // reset.
    return reset || !recorded || *recorded == 0;
}

// Records the current value when it is due; it is worked out only then.
template <class Value> void record(std::optional<double>& recorded, bool reset, Value value)
{
    if (due(recorded, reset))
        recorded = value();
}

// Below this many points in all the curves' heights are read on the
// calling thread alone.
constexpr qint64 heightScanPoints = 200000;

} // namespace

// The points are kept sorted by key, so the last key minus the first is the whole extent without a
// scan: keys 2, 5 and 9 give 7. A single point gives 0, as do a null graph and an empty one.
double VorlixWorkbench::getCurveLength(QCPGraph* graph)
{
    if (!graph) {
        qCDebug(lcTrace) << "graph: is nullptr";
        return 0;
    }
    const auto data = graph->data();
    // Has to come before the subtraction below, because constEnd() - 1 on an empty container would
    // point before its start.
    if (data->isEmpty())
        return 0;
    return (data->constEnd() - 1)->key - data->constBegin()->key;
}

// Undoes a stretch by dividing the present length by it: a length of 50 at scale 2 was 25. The
// scale must not be 0.
double VorlixWorkbench::getOriginalLength(QCPGraph* graph, double scale)
{
    return getCurveLength(graph) / scale;
}

// Points with negative keys are left out here, although getCurveLength counts them.
// renewCurveHeightMap calls this from several threads at once, so it must go on only reading the
// graph and touch no member of the window.
double VorlixWorkbench::getCurveHeight(QCPGraph* graph)
{
    if (!graph) {
        qCDebug(lcTrace) << "graph: is nullptr";
        return 0;
    }
    // getMaxYpos - getMinYpos over keys 0 to 1e20, in one pass.
    const auto [begin, end] = pointsIn(graph, 0, 1e20);
    if (begin == end)
        return 0;
    // Both start at the first value, so a curve running from 5 to 8 gets height 3; starting from 0
    // would make it 8.
    double lowest = begin->value;
    double highest = begin->value;
    for (auto it = begin; it != end; ++it) {
        if (it->value < lowest)
            lowest = it->value;
        if (it->value > highest)
            highest = it->value;
    }
    return highest - lowest;
}

// A range without points gives 0.
double VorlixWorkbench::getMinYpos(QCPGraph* graph, double LB, double RB)
{
    return extremeValue(graph, LB, RB, std::less<double>());
}

double VorlixWorkbench::getMaxYpos(QCPGraph* graph, double LB, double RB)
{
    return extremeValue(graph, LB, RB, std::greater<double>());
}

// A plain mean over the points in the range, with no weighting for uneven spacing. A null curve
// gives 0, but a range without points divides 0 by 0 and gives NaN, so callers can meet either.
double VorlixWorkbench::getCurveAverage(QCPGraph* curve, double LBoundary, double RBoundary)
{
    if (!curve)
        return 0;
    const auto [begin, end] = pointsIn(curve, LBoundary, RBoundary);
    double sum = 0;
    for (auto it = begin; it != end; ++it)
        sum += it->value;
    return sum / double(end - begin);
}

// The sample form, dividing by the number of points less one. Values 2, 4 and 6 have mean 4 and
// squared deviations adding up to 8; 8 / 2 is 4, so the result is 2. It needs at least two points,
// since one point gives 0 / 0, which is NaN.
double VorlixWorkbench::getCurveStandardDeviation(QCPGraph* graph)
{
    if (!graph)
        return 0;
    // The bounds stand for the whole curve. The loop below runs over all the points, so the mean
    // fits it only while the keys lie within these bounds.
    const double mean = getCurveAverage(graph, -1e20, 1e20);
    const auto data = graph->data();
    double sum = 0;
    for (auto it = data->constBegin(); it != data->constEnd(); ++it)
        sum += (it->value - mean) * (it->value - mean);
    return std::sqrt(sum / double(data->size() - 1));
}

// The divisor is the number of points, not of gaps, as the read-outs always had it.
double VorlixWorkbench::getDotDistance(QCPGraph* curve, double LBoundary, double RBoundary)
{
    if (!curve)
        return 0;
    const auto [begin, end] = pointsIn(curve, LBoundary, RBoundary);
    if (begin == end)
        return std::nan("");
    // Keys 0, 1, 2 and 3 give 3 / 4 = 0.75, not 1.
    return ((end - 1)->key - begin->key) / double(end - begin);
}

// Measures from the first point to the one just past the middle, not between neighbours: with keys
// 0, 10, 20, 30 and 40 the index is 5 / 2 + 1 = 3 and the result 30. It serves as a yardstick for
// getMagnify_X_byDotDistance and is not comparable with getDotDistance.
double VorlixWorkbench::getCurveDotDistance(QCPGraph* graph)
{
    if (!graph) {
        qCDebug(lcTrace) << "graph is nullptr";
        return 0;
    }
    const auto data = graph->data();
    const int n = data->size();
    // The index n / 2 + 1 used below is inside the data only from three points on: n = 3 gives
    // index 2, the last point, while n = 2 would give 2 as well, one past the end.
    if (n < 3)
        return 0;
    const auto first = data->constBegin();
    // Each key loses its fraction before the subtraction, so keys 0.6 and 7.4 give 7 - 0 = 7.
    return double(qint64(first[n / 2 + 1].key) - qint64(first->key));
}

// The recorded length is the divisor of getMagnify_X, so it has to be taken before the curve is
// stretched. A reset takes the present length as the new base, which brings a curve of non-zero
// length back to magnification 1. Reference lines get no record.
void VorlixWorkbench::setCurveLengthMap(QCPGraph* graph, bool reset)
{
    if (graph && !isReferenceLine(graph->name()))
        record(curveAttributes()->edit(graph).length, reset, [&] { return getCurveLength(graph); });
}

// renewCurveHeightMap repeats the conditions used here to pick its curves, so a change to one has
// to be made in the other.
void VorlixWorkbench::setCurveHeightMap(QCPGraph* graph, bool reset)
{
    if (graph && !isReferenceLine(graph->name()))
        record(curveAttributes()->edit(graph).height, reset, [&] { return getCurveHeight(graph); });
}

void VorlixWorkbench::setCurveDotDistanceMap(QCPGraph* graph, bool reset)
{
    if (graph && !isReferenceLine(graph->name()))
        record(curveAttributes()->edit(graph).dotDistance, reset,
               [&] { return getCurveDotDistance(graph); });
}

void VorlixWorkbench::renewCurveLengthMap(bool reset)
{
    for (QCPGraph* graph : plotGraphs())
        setCurveLengthMap(graph, reset);
}

// Works in three steps: pick the curves on the calling thread, measure them in parallel, then
// store the results on the calling thread. The attribute store is touched only in the first and
// last steps, so it needs no locking.
void VorlixWorkbench::renewCurveHeightMap(bool reset)
{
    // The curves still to record (as setCurveHeightMap picks them) read
    // their points side by side; the heights are recorded here after.
    QVector<QCPGraph*> pending;
    qint64 points = 0;
    for (QCPGraph* graph : plotGraphs()) {
        if (!graph || isReferenceLine(graph->name()))
            continue;
        if (!due(curveAttributes()->edit(graph).height, reset))
            continue;
        pending.append(graph);
        points += graph->data()->size();
    }
    // Sized in full beforehand so that each task writes only its own slot. Neither vector may be
    // resized or copied while the tasks run, since indexing a shared QVector makes it detach.
    QVector<double> heights(pending.size());
    // The total number of points decides whether threads are worth starting: three curves of
    // 50,000 points make 150,000, below the limit of 200,000, and are read on the calling thread.
    // The loop after this needs all the heights to be filled in.
    ParallelWork::forEach(
        pending.size(), [&](int i) { heights[i] = getCurveHeight(pending[i]); }, points,
        heightScanPoints);
    // Stores without asking due again, as only curves that passed it are in the list.
    for (int i = 0; i < pending.size(); ++i)
        curveAttributes()->edit(pending[i]).height = heights[i];
}

void VorlixWorkbench::renewCurveDotDistanceMap(bool reset)
{
    for (QCPGraph* graph : plotGraphs())
        setCurveDotDistanceMap(graph, reset);
}

// The present length over the recorded one: 300 now against 150 at creation is 2. With a recorded
// length of 0 the result is infinite or NaN.
double VorlixWorkbench::getMagnify_X(QCPGraph* graph)
{
    return getCurveLength(graph) / curveAttributes()->length(graph);
}

double VorlixWorkbench::getMagnify_Y(QCPGraph* graph)
{
    return getCurveHeight(graph) / curveAttributes()->height(graph);
}

// Both figures run from the first point to the one past the middle, so the ratio is a
// magnification only while the curve keeps its number of points; removing some would move the
// middle. A present span of 60 against a recorded 30 gives 2.
double VorlixWorkbench::getMagnify_X_byDotDistance(QCPGraph* graph)
{
    const double current = getCurveDotDistance(graph);
    const double recorded = curveAttributes()->dotDistance(graph);
    const double magnify = current / recorded;
    qCDebug(lcTrace) << "dotDistance: " << current;
    qCDebug(lcTrace) << "recorded dot distance: " << recorded;
    qCDebug(lcTrace) << "magnify_X: " << magnify;
    return magnify;
}

void VorlixWorkbench::showMagnifyScale(double scaleX, double scaleY)
{
    QCustomPlot* plot = ui->customPlot;
    QLCDNumber* xDisplay = ui->magnifyXScaleNumber;
    QLCDNumber* yDisplay = ui->magnifyYScaleNumber;
    // The read-outs belong to a running drag. Any call made outside one hides both, whatever
    // scales it passes.
    if (!magnifyDragging) {
        xDisplay->hide();
        yDisplay->hide();
        return;
    }
    const bool xSelected = plot->xAxis->selectedParts().testFlag(QCPAxis::spAxis);
    const bool ySelected = plot->yAxis->selectedParts().testFlag(QCPAxis::spAxis);
    const int w = plot->width();
    const int h = plot->height();
    // Each read-out is skipped only when the other axis alone is selected. With neither or both
    // selected the drag scales both ways and both numbers show.
    if (!(ySelected && !xSelected)) {
        xDisplay->display(scaleX);
        // Centres the 200 wide display: a plot 1000 wide puts its left edge at 400. Its top is 150
        // above the plot's lower edge and it is 90 high, which leaves 60 below it.
        xDisplay->setGeometry(int(w / 2.0 - 100), h - 150, 200, 90);
        xDisplay->show();
    }
    if (!(xSelected && !ySelected)) {
        yDisplay->display(scaleY);
        yDisplay->setGeometry(100, int(h / 2.0 - 45), 200, 90);
        yDisplay->show();
    }
}

void VorlixWorkbench::clearCurveQMaps()
{
    curveAttributes()->clear();
    curveAttributes()->clearGroups();
}

// The group entry is found through the graph's name, so call this while the graph still exists and
// before it is renamed.
void VorlixWorkbench::clearCurveQMaps(QCPGraph* graph)
{
    if (!graph)
        return;
    curveAttributes()->remove(graph);
    curveAttributes()->removeGroupEntry(groupMap_keyTransformer(graph->name()));
}

// For a piece of a split curve, finds the piece before it by name and returns that piece's last
// key: with "A`1", "A`2" and "A`3" on the plot, "A`2" gets the last key of "A`1". 0 means there is
// no such piece, but it can also be a real key.
double VorlixWorkbench::getPreviousCurveLastKey(QCPGraph* curve)
{
    qCDebug(lcTrace) << "double VorlixWorkbench::getPreviousCurveLastKey(QCPGraph *curve) { START";
    const auto done = [](double key) {
        qCDebug(lcTrace) << "double VorlixWorkbench::getPreviousCurveLastKey(QCPGraph *curve) { END";
        return key;
    };
    if (!curve) {
        qCDebug(lcTrace) << "return because: if (curve == nullptr)";
        return done(0);
    }
    if (isReferenceLine(curve->name())) {
        qCDebug(lcTrace) << "return because: if (isReferenceLine(curve->name()))";
        return done(0);
    }
    // The base of a split piece is its name up to and including the last grave accent.
    const auto baseOf = [](const QString& name) {
        // Cutting at the last accent keeps levels of splitting apart: "A`1`2" has base "A`1`" and
        // is not grouped with "A`1", whose base is "A`".
        const int accent = name.lastIndexOf(QLatin1Char('`'));
        return accent < 0 ? QString() : name.left(accent + 1);
    };
    const QString base = baseOf(curve->name());
    if (base.isEmpty()) {
        qCDebug(lcTrace) << "return because: if (!curve->name().contains(\"`\"))";
        return done(0);
    }
    if (base == QLatin1String("`")) {
        qCDebug(lcTrace) << "return because: if (base == \"`\")";
        return done(0);
    }
    QStringList curveDaughter_list;
    for (QCPGraph* graph : plotGraphs()) {
        if (baseOf(graph->name()) == base)
            curveDaughter_list.append(graph->name());
    }
    // The list includes the curve itself, so a count of 1 means it has no sibling.
    if (curveDaughter_list.count() < 2) {
        qCDebug(lcTrace) << "if (curveDaughter_list.count() < 2)";
        return done(0);
    }
    // Pieces are ordered by the characters of their names, not by their keys, so "previous" means
    // previous in name order.
    curveDaughter_list.sort(Qt::CaseSensitive);
    const int preCurvePos = curveDaughter_list.indexOf(curve->name()) - 1;
    // The first piece gives -1, and a name that is not in the list gives -2; both end here.
    if (preCurvePos < 0) {
        qCDebug(lcTrace) << "if (preCurvePos < 0)";
        return done(0);
    }
    QCPGraph* previousCurve = findGraph(curveDaughter_list.at(preCurvePos));
    if (!previousCurve) {
        qCDebug(lcTrace) << "if (previousCurve == nullptr)";
        return done(0);
    }
    const auto data = previousCurve->data();
    const double startKeyForMagnify = data->isEmpty() ? 0 : (data->constEnd() - 1)->key;
    qCDebug(lcTrace) << "startKeyForMagnify: " << startKeyForMagnify
             << " previousCurve: " << previousCurve->name();
    return done(startKeyForMagnify);
}

QString VorlixWorkbench::truncateSpecialSymbol(QString curveName)
{
    return ReplaceMerge::baseName(curveName);
}
