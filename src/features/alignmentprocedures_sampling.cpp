// Sampling helpers: the chart-facing forms of
// CurveSampling. Each gathers the curve's points and the axis modes and
// hands them to the core; none changes a curve.
#include "features/alignmentprocedures.h"

#include "chart/curvestore.h"
#include "features/alignmenthost.h"

#include <QDebug>
#include <cmath>
#include <limits>

#include "features/graphpoints.h"
#include "numerics/curvesampling.h"
#include "numerics/smath.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

// --- Interpolation and point arithmetic ---

double AlignmentProcedures::get_Interpolation_yPos(double x1, double y1, double x2, double y2,
                                                   double x_input)
{
    // The false keeps x linear whatever the x axis shows; only y follows the plot's log mode. fx
    // is the form that respects both axes.
    return SMath::getInterpolation_yPos({x1, y1}, {x2, y2}, x_input, false, isYlogMode());
}

// The reverse lookup, from y to x, with the same modes as get_Interpolation_yPos: x linear, y as
// the plot shows it.
double AlignmentProcedures::get_Interpolation_xPos(double x1, double y1, double x2, double y2,
                                                   double y_input)
{
    return SMath::getInterpolation_xPos({x1, y1}, {x2, y2}, y_input, false, isYlogMode());
}

// The y mode comes from the given axis, so a curve on a second value axis is read on its own
// scale. With a null axis the plot's general y mode applies.
double AlignmentProcedures::fx(QCPGraphData p1, QCPGraphData p2, double x, QCPAxis* yValueAxis)
{
    const bool yLog = yValueAxis ? isLogScaleAxis(yValueAxis) : isYlogMode();
    return SMath::getInterpolation_yPos({p1.key, p1.value}, {p2.key, p2.value}, x, isXlogMode(),
                                        yLog);
}

// Reads the whole curve at key, with the y mode taken from the graph's own value axis and not from
// isYlogMode(). A null graph gives -1.0, which a curve may also hold as a real value.
double AlignmentProcedures::fx(QCPGraph* graph, double key)
{
    if (!graph)
        return -1.0;
    return CurveSampling::valueAt(
        curveView(graph, isXlogMode(), isLogScaleAxis(graph->valueAxis())), key);
}

// The reverse of the two-point fx. It takes no axis, so its y mode is the plot's general one even
// for points of a curve on another axis.
double AlignmentProcedures::gy(QCPGraphData p1, QCPGraphData p2, double y)
{
    return SMath::getInterpolation_xPos({p1.key, p1.value}, {p2.key, p2.value}, y, isXlogMode(),
                                        isYlogMode());
}

// The caller chooses between log and linear here; the present axis mode is not asked.
double AlignmentProcedures::slope(QCPGraphData p1, QCPGraphData p2, bool isValueInLogAxis)
{
    return CurveSampling::slope(p1.key, p1.value, p2.key, p2.value, isValueInLogAxis);
}

// Only the values enter the mean; the keys play no part, so uneven spacing of the peaks gives no
// peak more weight.
double AlignmentProcedures::QPeakListAvg(QList<QCPGraphData> peakList)
{
    QVector<double> values;
    values.reserve(peakList.size());
    for (const QCPGraphData& p : peakList)
        values.append(p.value);
    return CurveSampling::mean(values);
}

// Gives the slope from the first point to the second, then from the second to the third, so a
// caller can see how the curve bends at the middle point. Any other number of points gives an
// empty list; check the size before indexing.
QList<double> AlignmentProcedures::getSlopeVariety(QList<QCPGraphData> threePointData,
                                                   bool isValueInLogAxis)
{
    if (threePointData.size() != 3)
        return {};
    return {slope(threePointData[0], threePointData[1], isValueInLogAxis),
            slope(threePointData[1], threePointData[2], isValueInLogAxis)};
}

// --- Searches ---

int AlignmentProcedures::binarySearchNearest(QList<double>* list, double key)
{
    // -1 marks a null list; it must not be used as an index.
    return list ? CurveSampling::nearestIndex(list->toVector(), key) : -1;
}

QCPGraphData AlignmentProcedures::binarySearchNearestQCPData(QCPGraph* graph, double key)
{
    if (!graph)
        return defaultFeaturePoint();
    return graphPointOrDefault(graph, CurveSampling::nearestPointIndex(curveView(graph), key));
}

// The result holds two points or none, so one test for emptiness is enough before reading both.
QList<QCPGraphData> AlignmentProcedures::binarySearchNearestInterval(QCPGraph* graph, double key)
{
    int first = 0, second = 0;
    if (!graph || !CurveSampling::nearestInterval(curveView(graph), key, &first, &second))
        return {};
    return {graphPointAt(graph, first), graphPointAt(graph, second)};
}

// Gives the key of the point, not its index; a curve without points gives NaN, which compares
// unequal to everything, itself included.
double AlignmentProcedures::firstRightPoint_CurveDataPos(QCPGraph* graph, double x)
{
    if (!graphHoldsPoints(graph))
        return std::numeric_limits<double>::quiet_NaN();
    const int i = CurveSampling::firstIndexAtOrRight(curveView(graph), x);
    // With no point at or right of x the index equals the point count. For 5 points that is 5, cut
    // to 4, so the last point's key is returned instead of reading past the end.
    return graphPointAt(graph, std::min(i, graph->data()->size() - 1)).key;
}

// Unlike firstRightPoint_CurveDataPos this is not cut to the last point: the result can equal the
// point count, so check it before using it as an index. 0 stands for a null graph as well as for
// the first point.
double AlignmentProcedures::firstRightPoint_CurveDataIndex(QCPGraph* graph, double verticalLinePos)
{
    if (!graph)
        return 0;
    return CurveSampling::firstIndexAtOrRight(curveView(graph), verticalLinePos);
}

// May return constEnd() when no point lies at or right of the line, and null for a null graph;
// test for both before dereferencing.
QCPGraphDataContainer::const_iterator
AlignmentProcedures::firstRightPoint_curveDataIterator(QCPGraph* graph, double verticalLinePos)
{
    if (!graph)
        return nullptr;
    return graph->data()->constBegin() +
           CurveSampling::firstIndexAtOrRight(curveView(graph), verticalLinePos);
}

// A point exactly on the line does not count here, while firstRightPoint_CurveDataIndex accepts
// it. With keys 1, 2, 3 and the line at 2 this gives index 2, the other gives 1.
double AlignmentProcedures::firstPointIndex_onRightSide(QCPGraph* graph, double line)
{
    if (!graph)
        return -1;
    return CurveSampling::firstIndexRightOf(curveView(graph), line);
}

// A point exactly on the line counts as left of it, so this and firstPointIndex_onRightSide split
// the curve with no point on both sides.
double AlignmentProcedures::lastPointIndex_onLeftSide(QCPGraph* graph, double line)
{
    if (!graph)
        return -1;
    return CurveSampling::lastIndexAtOrLeft(curveView(graph), line);
}

// "LB" takes the first point right of each position, and any other type the last point at or left
// of it. For keys 1, 2, 3, a left boundary at 1 gives index 1 and a right boundary at 3 gives
// index 2, so the interval leaves out its left end and includes its right. Two intervals that
// share a boundary therefore share no point. The result has one entry per position, each -1 for a
// null graph.
QList<double> AlignmentProcedures::toBoundaryIndexList(QCPGraph* graph, QList<double> boundaryList,
                                                       QString type)
{
    const bool leftBoundaries = type == QLatin1String("LB");
    QList<double> indices;
    for (double position : boundaryList)
        indices.append(leftBoundaries ? firstPointIndex_onRightSide(graph, position)
                                      : lastPointIndex_onLeftSide(graph, position));
    return indices;
}

// A null curve gives -1 and an index outside the curve gives 0. Since 0 can also be a real depth,
// a caller who must tell them apart has to check the index first.
double AlignmentProcedures::get_pointPos_by_index(QCPGraph* curve, int targetPoint_index)
{
    if (!curve)
        return -1;
    if (targetPoint_index < 0 || targetPoint_index >= curve->data()->size())
        return 0;
    return graphPointAt(curve, targetPoint_index).key;
}

// A name the registry does not find ends as a null curve and so gives -1.
double AlignmentProcedures::get_pointPos_by_index(QString curveName, int targetPoint_index)
{
    return get_pointPos_by_index(m_host.curveRegistry().find(curveName), targetPoint_index);
}

// Has the same two fallback results as get_pointPos_by_index, -1 for no curve and 0 for an index
// out of range; both can also be real values.
double AlignmentProcedures::get_pointValue_by_index(QString curveName, int targetPoint_index)
{
    QCPGraph* curve = m_host.curveRegistry().find(curveName);
    if (!curve)
        return -1;
    if (targetPoint_index < 0 || targetPoint_index >= curve->data()->size())
        return 0;
    return graphPointAt(curve, targetPoint_index).value;
}

// --- Averages and extremes ---

double AlignmentProcedures::get_avg_between(QCPGraph* curve, double leftPos, double rightPos)
{
    return m_host.averageBetween(curve, leftPos, rightPos);
}

// Takes the mean of the interval means, so each interval weighs the same whatever its width: means
// of 2 and 4 give 3 even if the first interval is ten times wider. Left boundary i is paired with
// right boundary i, and lists of unequal length give -1.
double AlignmentProcedures::get_avg_betweenBoundaries(QCPGraph* curve,
                                                      QList<double>* leftBoundariesPos,
                                                      QList<double>* rightBoundariesPos)
{
    if (!curve || !leftBoundariesPos || !rightBoundariesPos ||
        leftBoundariesPos->size() != rightBoundariesPos->size())
        return -1;
    QVector<double> means;
    for (int i = 0; i < leftBoundariesPos->size(); ++i)
        means.append(get_avg_between(curve, leftBoundariesPos->at(i), rightBoundariesPos->at(i)));
    return CurveSampling::mean(means);
}

double AlignmentProcedures::get_avg_afterDepth(QCPGraph* curve, double x)
{
    if (!curve)
        return std::numeric_limits<double>::quiet_NaN();
    // Infinity as the right limit takes in everything from x to the end of the curve.
    return CurveSampling::averageBetween(curveView(curve), x,
                                         std::numeric_limits<double>::infinity());
}

QCPGraphData AlignmentProcedures::getHighestPoint(QCPGraph* graph)
{
    if (!graph)
        return defaultFeaturePoint();
    return graphPointOrDefault(graph, CurveSampling::highestIndex(curveView(graph)));
}

QCPGraphData AlignmentProcedures::getLowestPoint(QCPGraph* graph)
{
    if (!graph)
        return defaultFeaturePoint();
    return graphPointOrDefault(graph, CurveSampling::lowestIndex(curveView(graph)));
}

// The range extremes start from the first point at or right of start, even
// when it lies beyond end, and keep it when nothing inside the range beats
// it; with no point at or right of start they give the curve's first point.
QCPGraphData AlignmentProcedures::getHighestPointBetween(QCPGraph* graph, double start, double end)
{
    if (!graphHoldsPoints(graph))
        return defaultFeaturePoint();
    const CurveView view = curveView(graph);
    // A negative index means that no point qualified inside the range. The fallback index can
    // equal the point count: on 5 points with start beyond the last one it is 5, and the final
    // test turns it into 0.
    int i = CurveSampling::highestIndexBetween(view, start, end);
    if (i < 0)
        i = CurveSampling::firstIndexAtOrRight(view, start);
    return graphPointAt(graph, i < view.count() ? i : 0);
}

// Follows the same fallback steps as getHighestPointBetween, but a null or empty graph gives a
// point of two NaNs instead of the default feature point.
QCPGraphData AlignmentProcedures::getLowestPointBetween(QCPGraph* graph, double start, double end)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // checkNull has to come first, as the second test already dereferences the graph; it also
    // leaves a trace line for a null one.
    if (!checkNull(graph) || graph->data()->isEmpty())
        return QCPGraphData(nan, nan);
    const CurveView view = curveView(graph);
    int i = CurveSampling::lowestIndexBetween(view, start, end);
    if (i < 0)
        i = CurveSampling::firstIndexAtOrRight(view, start);
    return graphPointAt(graph, i < view.count() ? i : 0);
}

// NaN marks a null graph, since any ordinary number could be a real lowest value.
double AlignmentProcedures::getLowestValue(QCPGraph* graph)
{
    if (!graph)
        return std::numeric_limits<double>::quiet_NaN();
    return CurveSampling::lowestValue(curveView(graph));
}

// --- Small helpers ---

bool AlignmentProcedures::checkNull(QCPGraph* graph)
{
    if (graph)
        return true;
    qCDebug(lcTrace) << "graph == nullptr";
    return false;
}

// Gives the magnitude: -3 becomes 3, and 0 stays 0.
double AlignmentProcedures::positive(double value)
{
    return std::abs(value);
}

double AlignmentProcedures::max(double a, double b)
{
    // A comparison with NaN is false, so b is returned: max(NaN, 1) is 1, but max(1, NaN) is NaN.
    return a > b ? a : b;
}

// Measured by the plot's present y mode, so the same two values can give another gap after the
// axis is switched. twoValue_isReallyClose depends on that mode too.
double AlignmentProcedures::calculate_verticalGap(double value1, double value2)
{
    return CurveSampling::verticalGap(value1, value2, isYlogMode());
}

bool AlignmentProcedures::twoValue_isReallyClose(double value1, double value2)
{
    return CurveSampling::isReallyClose(value1, value2, isYlogMode());
}

// Positive when i2 lies after i1 and negative when before. Both iterators must come from the same
// container.
int AlignmentProcedures::calculate_iteratorDistance(QCPGraphDataContainer::const_iterator i1,
                                                    QCPGraphDataContainer::const_iterator i2)
{
    return int(i2 - i1);
}

// The iterator is turned into an index, so it must belong to this graph and still be valid, that
// is, taken after the last change to its data.
double AlignmentProcedures::calculate_NearbyPosAverage(QCPGraph* graph,
                                                       QCPGraphDataContainer::const_iterator i,
                                                       int times)
{
    return CurveSampling::nearbyPosAverage(curveView(graph), graphIndexOf(graph, i), times);
}

// Only the y mode is passed on; x is treated as linear even when the plot shows it in log scale.
double AlignmentProcedures::calculate_center_of_flatBowl(QCPGraph* graph,
                                                         QCPGraphDataContainer::const_iterator i)
{
    return CurveSampling::centerOfFlatBowl(curveView(graph, false, isYlogMode()),
                                           graphIndexOf(graph, i));
}

double AlignmentProcedures::getAngle(QCPGraphData A, QCPGraphData B, QCPGraphData C)
{
    return CurveSampling::angle(A.key, A.value, B.key, B.value, C.key, C.value);
}
