// Thresholds, peaks, edges and peak shapes: the
// chart-facing forms of PeakFinders and PeakShape, on the Y1 axis's log mode.
#include "features/alignmentprocedures.h"

#include "features/alignmenthost.h"
#include "features/alignmentstate.h"
#include "platform/prompter.h"

#include <QDebug>
#include <cmath>
#include <limits>

#include "features/graphpoints.h"
#include "features/peakcountcheck.h"
#include "features/peakshape.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

namespace {
// The points of found indices, in their order.
QList<QCPGraphData> peakGraphPoints(const QCPGraph* graph, const QVector<int>& indices)
{
    // The result has one entry per index, in the same order and with repeats kept, so a caller can
    // match points to indices by position. An index without a point still takes up a slot.
    QList<QCPGraphData> points;
    points.reserve(indices.size());
    for (int i : indices)
        points.append(graphPointOrDefault(graph, i));
    return points;
}

QList<QCPGraphData> peakPointsFrom(const NumericPoints& points)
{
    // Turns the plain key/value pairs back into chart points after a finder has edited them. It is
    // the return half of numericPointsOf, used where a caller's list is updated in place.
    QList<QCPGraphData> out;
    out.reserve(points.size());
    for (const NumericPoint& p : points)
        out.append(QCPGraphData(p.key, p.value));
    return out;
}

// The iterator of a found index; null for none.
QCPGraphDataContainer::const_iterator peakIteratorAt(const QCPGraph* graph, int index)
{
    // Guards the iterator arithmetic below. On a graph of 5 points the indices 0 to 4 pass, while
    // -1 and 5 give null; 5 would otherwise yield constEnd, which must not be dereferenced. An
    // empty graph refuses every index.
    if (!graph || index < 0 || index >= graph->data()->size())
        return nullptr;
    // The iterator points into the graph's own container, so it must not be kept once the graph's
    // data is changed or the graph is deleted.
    return graph->data()->constBegin() + index;
}

// The four edge searches from a start key under a threshold.
using EdgeSearch = int (*)(const CurveView&, double, double);

// The point an edge search finds; the default point on an empty curve or for none.
QCPGraphData edgePointFrom(const QCPGraph* graph, EdgeSearch search, double startKey,
                           double threshold)
{
    // This is the only check before the curve is read, so it has to cover a null graph as well as
    // an empty one.
    if (!graphHoldsPoints(graph))
        return defaultFeaturePoint();
    // The search arrives as a function pointer, which lets the four edge getters share this guard
    // and the index-to-point step. The view is built without the axis log modes, unlike the one
    // for get_EdgeTop and get_EdgeBottom.
    return graphPointOrDefault(graph, search(curveView(graph), startKey, threshold));
}
} // namespace

// --- Thresholds ---

double AlignmentProcedures::get_threshold_by_peakValue(double peakValue, double slideDown)
{
    // The threshold depends on the Y axis mode at the moment of the call, so a value kept from
    // before a switch between linear and log may no longer match.
    return PeakFinders::thresholdByPeakValue(peakValue, slideDown, isYlogMode());
}

double AlignmentProcedures::get_In_Threshold(QCPGraph* In_Curve, double ratio)
{
    // The ratio does not lower the threshold (kept for the callers that pass one).
    Q_UNUSED(ratio);
    // -1 stands for no threshold. It is an ordinary double, so a caller has to test for it before
    // comparing curve values against the result.
    if (!graphHoldsPoints(In_Curve))
        return -1;
    // The view carries both axis log modes and the finder is built afresh from the current tuning,
    // so a change to either takes effect on the next call. The curve's name is passed along as an
    // input too.
    return PeakFinders(m_state.tuning)
        .inThreshold(curveView(In_Curve, isXlogMode(), isYlogMode()), In_Curve->name());
}

double AlignmentProcedures::get_Al_threshold(QCPGraph* Al_Curve, double start, double end)
{
    if (!graphHoldsPoints(Al_Curve))
        return -1;
    // The start and end of the range go through as given; they are neither ordered nor clamped to
    // the curve here.
    return PeakFinders(m_state.tuning)
        .alThreshold(curveView(Al_Curve, isXlogMode(), isYlogMode()), start, end);
}

double AlignmentProcedures::get_Threshold(QCPGraph* curve)
{
    if (!graphHoldsPoints(curve))
        return -1;
    return PeakFinders(m_state.tuning)
        .threshold(curveView(curve, isXlogMode(), isYlogMode()), curve->name());
}

double AlignmentProcedures::get_1stValueCounts_PointValue(QCPGraph* graph)
{
    // Only a null graph is answered here. An empty curve goes on to the finder, unlike in the
    // three threshold getters above.
    if (!graph)
        return -1;
    return PeakFinders::firstCountsLevel(curveView(graph));
}

int AlignmentProcedures::get_1stValueCounts_CutPointIndex(QCPGraph* graph, double threshold)
{
    // Here -1 is an index rather than a level, so it must be ruled out before the result is used
    // to address a point.
    if (!graph)
        return -1;
    return PeakFinders::cutPointIndex(curveView(graph), threshold);
}

// --- Peaks ---

QList<QCPGraphData> AlignmentProcedures::getPeakPoints_AboveThreshold(QCPGraph* graph,
                                                                      double threshold,
                                                                      double gap_tolerance)
{
    if (!graph)
        return {};
    // The finder works on indices into the view; they are turned back into points of the same
    // graph, so the graph must not change between the two steps.
    return peakGraphPoints(graph,
                           PeakFinders(m_state.tuning)
                               .peaksAboveThreshold(curveView(graph, isXlogMode(), isYlogMode()),
                                                    graph->name(), threshold, gap_tolerance));
}

void AlignmentProcedures::In_peakPoints_Comparison(QCPGraph* srcCurve,
                                                   QList<QCPGraphData>* srcCurve_PeakPointsList,
                                                   QCPGraph* desCurve,
                                                   QList<QCPGraphData>* desCurve_PeakPointsList)
{
    Q_UNUSED(desCurve);
    if (!srcCurve || !srcCurve_PeakPointsList || !desCurve_PeakPointsList)
        return;
    // The finder edits this copy, not the caller's list. The caller sees the outcome only through
    // the assignment at the end, which replaces the whole list.
    NumericPoints peaks = numericPointsOf(*srcCurve_PeakPointsList);
    // Of the second list only the size is passed on, so its points cannot affect the outcome, and
    // the list itself is left as it was.
    PeakFinders(m_state.tuning)
        .inPeakComparison(curveView(srcCurve, isXlogMode(), isYlogMode()), srcCurve->name(), peaks,
                          desCurve_PeakPointsList->size());
    *srcCurve_PeakPointsList = peakPointsFrom(peaks);
}

void AlignmentProcedures::delete_In_TailNoisePeak(QCPGraph* curve,
                                                  QList<QCPGraphData>* PeakPointsList)
{
    if (!curve || !PeakPointsList)
        return;
    // The same copy, edit and write-back as in the comparison above, but with a static finder that
    // uses neither the tuning nor the axis modes.
    NumericPoints peaks = numericPointsOf(*PeakPointsList);
    PeakFinders::deleteTailNoisePeaks(curveView(curve), peaks);
    *PeakPointsList = peakPointsFrom(peaks);
}

QList<QCPGraphData> AlignmentProcedures::getBottomPeakPoints_AboveThreshold(QCPGraph* graph,
                                                                            double threshold,
                                                                            double gap_tolerance)
{
    if (!graph)
        return {};
    return peakGraphPoints(
        graph, PeakFinders::bottomPeaksAboveThreshold(curveView(graph), threshold, gap_tolerance));
}

QList<QCPGraphData> AlignmentProcedures::getPeakPoints(QCPGraph* graph, double boundaryLeft,
                                                       double boundaryRight, int iterationGap,
                                                       QString peakType)
{
    if (!graph)
        return {};
    return peakGraphPoints(graph,
                           PeakFinders::windowedPeaks(curveView(graph), boundaryLeft, boundaryRight,
                                                      iterationGap, peakType));
}

QList<QCPGraphData> AlignmentProcedures::getPeakPoints_localMinima(QCPGraph* graph,
                                                                   double tolerance)
{
    if (!graph)
        return {};
    // The points returned are valleys, not peaks. The tolerance goes to the finder unchanged.
    return peakGraphPoints(graph, PeakFinders::valleysWithTolerance(curveView(graph), tolerance));
}

QList<QCPGraphData> AlignmentProcedures::get_all_localMaxima(QCPGraph* curve)
{
    if (!curve)
        return {};
    return peakGraphPoints(curve, PeakFinders::localMaxima(curveView(curve)));
}

QList<QCPGraphData> AlignmentProcedures::get_all_localMinima(QCPGraph* curve)
{
    if (!curve)
        return {};
    return peakGraphPoints(curve, PeakFinders::localMinima(curveView(curve)));
}

QCPGraphDataContainer::const_iterator
AlignmentProcedures::search_localMinima_simple(QCPGraph* curve, double startLine, int direction)
{
    if (!curve)
        return nullptr;
    // When the search finds nothing the result is a null iterator, not constEnd, so callers have
    // to compare with null before dereferencing.
    return peakIteratorAt(
        curve, PeakFinders::searchLocalMinimumSimple(curveView(curve), startLine, direction));
}

QCPGraphDataContainer::const_iterator
AlignmentProcedures::search_localMinima(QCPGraph* curve, double startLine, int direction)
{
    if (!curve)
        return nullptr;
    return peakIteratorAt(curve,
                          PeakFinders::searchLocalMinimum(curveView(curve), startLine, direction));
}

QCPGraphData AlignmentProcedures::get_LocalHighPoint(QCPGraph* curve, double startPos,
                                                     double endPos)
{
    if (!curve)
        return defaultFeaturePoint();
    return graphPointOrDefault(curve,
                               PeakFinders::localHighPoint(curveView(curve), startPos, endPos));
}

QCPGraphData AlignmentProcedures::get_Si_FirstLocalHigh(QCPGraph* Si_L_Curve, double startLine)
{
    if (!Si_L_Curve)
        return defaultFeaturePoint();
    return graphPointOrDefault(Si_L_Curve,
                               PeakFinders::siFirstLocalHigh(curveView(Si_L_Curve), startLine));
}

bool AlignmentProcedures::isCurve_below_Threshold(QCPGraph* curve, double threshold)
{
    if (!graphHoldsPoints(curve))
        return false;
    // The lowest point is fetched only for the trace message; the answer comes from
    // isBelowThreshold. It has to follow the check above, which turns away curves without points.
    const QCPGraphData lowest = getLowestPoint(curve);
    qCDebug(lcTrace) << "curve name: " << curve->name();
    if (PeakFinders::isBelowThreshold(curveView(curve), threshold)) {
        qCDebug(lcTrace) << "below " << threshold << " at x: " << lowest.key;
        return true;
    }
    qCDebug(lcTrace) << "no point below 2.5e16";
    return false;
}

bool AlignmentProcedures::is_In_lastPeak_exist(QList<QCPGraphData> In_PeakPoints)
{
    const int n = In_PeakPoints.size();
    // Index 4 is read below, so at least five points are needed. With keys 1, 2, 3, 4, 6, 9 the
    // back gap is 3 and the fore gap 2, so 1 is logged. With exactly five points both gaps span
    // the same pair and the difference is 0. The figure goes only to the trace.
    if (n >= 5)
        qCDebug(lcTrace) << "(back_gap - fore_gap)"
                 << std::abs(In_PeakPoints[n - 1].key - In_PeakPoints[n - 2].key) -
                        std::abs(In_PeakPoints[3].key - In_PeakPoints[4].key);
    return true;
}

// --- Edges ---

QCPGraphData AlignmentProcedures::getFallingEdgeBottonPoint(QCPGraph* graph,
                                                            QCPGraphData startPoint,
                                                            double threshold)
{
    // Only the key of the start point is used, here and in the three getters below; its value has
    // no effect on the search.
    return edgePointFrom(graph, &PeakFinders::fallingEdgeBottom, startPoint.key, threshold);
}

QCPGraphData AlignmentProcedures::getRisingEdgeBottonPoint(QCPGraph* graph, QCPGraphData startPoint,
                                                           double threshold)
{
    return edgePointFrom(graph, &PeakFinders::risingEdgeBottom, startPoint.key, threshold);
}

QCPGraphData AlignmentProcedures::getFallingEdgeTopPoint(QCPGraph* graph, QCPGraphData startPoint,
                                                         double threshold)
{
    return edgePointFrom(graph, &PeakFinders::fallingEdgeTop, startPoint.key, threshold);
}

QCPGraphData AlignmentProcedures::getRisingEdgeTopPoint(QCPGraph* graph, QCPGraphData startPoint,
                                                        double threshold)
{
    return edgePointFrom(graph, &PeakFinders::risingEdgeTop, startPoint.key, threshold);
}

QCPGraphDataContainer::const_iterator AlignmentProcedures::get_EdgeTop(QCPGraph* curve, double pos)
{
    if (!curve)
        return nullptr;
    // An empty curve needs no check of its own here, because peakIteratorAt refuses any index when
    // the size is 0.
    return peakIteratorAt(curve,
                          PeakFinders::edgeTop(curveView(curve, isXlogMode(), isYlogMode()), pos));
}

QCPGraphDataContainer::const_iterator AlignmentProcedures::get_EdgeBottom(QCPGraph* curve,
                                                                          double pos)
{
    if (!curve)
        return nullptr;
    return peakIteratorAt(
        curve, PeakFinders::edgeBottom(curveView(curve, isXlogMode(), isYlogMode()), pos));
}

// --- The peak-count check ---

bool AlignmentProcedures::peakCountsChecking(QCPGraph* graph, QList<QCPGraphData>* peakList,
                                             double threshold, double gap)
{
    if (!graph || !peakList)
        return false;
    // Lets the check put a question to the user without knowing about dialogs. The lambda captures
    // this and is handed over for the length of the call below; it must not outlive this object.
    const PeakCountCheck::Ask ask = [this](const QString& title,
                                           const QString& message) -> std::optional<QString> {
        bool ok = false;
        const QString typed =
            m_host.prompts().getText(m_host.dialogParent(), title, message, QString(), &ok);
        // A cancelled prompt becomes nullopt, while a confirmed but empty entry comes back as an
        // empty string, so the check can tell the two apart.
        if (!ok)
            return std::nullopt;
        return typed;
    };
    // Stays unset unless the check supplies a new set of peak indices, which keeps "no new search"
    // apart from "searched and found none".
    std::optional<QVector<int>> searched;
    // The check sees only the number of peaks in the list, not the points themselves.
    const bool usable =
        PeakCountCheck::check(curveView(graph, isXlogMode(), isYlogMode()), graph->name(),
                              peakList->size(), threshold, gap, m_state.tuning, ask, &searched);
    // The list is replaced whenever new indices were supplied, whatever the verdict in usable. An
    // empty result therefore empties the caller's list, and an unset one leaves it alone.
    if (searched)
        *peakList = peakGraphPoints(graph, *searched);
    return usable;
}

// --- Peak shapes ---

double AlignmentProcedures::getCenter_of_threshold(QCPGraph* graph, double threshold,
                                                   int peak_index)
{
    // NaN compares unequal to everything, itself included, so a caller has to use std::isnan to
    // detect a missing graph.
    if (!graph)
        return std::numeric_limits<double>::quiet_NaN();
    return PeakShape::centerOfThreshold(curveView(graph, isXlogMode(), isYlogMode()), threshold,
                                        peak_index);
}

double AlignmentProcedures::getCenter_of_threshold(QCPGraph* graph, double threshold,
                                                   QCPGraphData peakPoint)
{
    // Without a graph this overload falls back to the peak's own key, so the caller still gets a
    // position, where the index overload gives NaN.
    if (!graph)
        return peakPoint.key;
    return PeakShape::centerOfThreshold(curveView(graph, isXlogMode(), isYlogMode()), threshold,
                                        NumericPoint{peakPoint.key, peakPoint.value});
}

QList<double> AlignmentProcedures::getBoundaryPos_of_threshold(QCPGraph* graph, double threshold,
                                                               int peak_index)
{
    // Two entries are returned even without a graph, so a caller that reads both boundaries stays
    // within the list.
    if (!graph)
        return {-1, -1};
    return PeakShape::boundaryOfThreshold(curveView(graph, isXlogMode(), isYlogMode()), threshold,
                                          peak_index)
        .toList();
}

double AlignmentProcedures::getCenter_of_HHW(QCPGraph* graph, double peakThreshold, int peak_index,
                                             double peakGap)
{
    // A missing graph gives 0 here but -1 in get_Center_of_HHW_by_localMaxima below, so the two
    // results cannot share one test.
    if (!graph)
        return 0;
    return PeakShape(m_state.tuning)
        .centerAtHalfHeight(curveView(graph, isXlogMode(), isYlogMode()), graph->name(),
                            peakThreshold, peak_index, peakGap);
}

double AlignmentProcedures::getCenter_of_HHW_by_localMaxima(QCPGraph* curve, QCPGraphData peakPoint)
{
    if (!curve) {
        qCDebug(lcTrace) << "getCenter_of_HHW_by_localMaxima: curve == nullptr";
        return -1;
    }
    return PeakShape(m_state.tuning)
        .centerAtHalfHeightByValleys(curveView(curve, isXlogMode(), isYlogMode()),
                                     NumericPoint{peakPoint.key, peakPoint.value});
}

double AlignmentProcedures::getPotHoleCenter_FromRight(QCPGraph* graph)
{
    if (!graph)
        return 0;
    return PeakShape::potHoleCenterFromRight(curveView(graph));
}

QList<double> AlignmentProcedures::get_All_PotHoleCenter_FromLeft(QCPGraph* curve)
{
    // No curve or no points gives an empty list, so there is no marker value to filter out of the
    // centers.
    if (!graphHoldsPoints(curve))
        return {};
    return PeakShape::allPotHoleCentersFromLeft(curveView(curve)).toList();
}

QCPGraphData AlignmentProcedures::getQW_BottomPoint(QCPGraph* graph, double high_threshold,
                                                    double low_threshold)
{
    if (!graph)
        return QCPGraphData(0, 0);
    const int i = PeakShape(m_state.tuning)
                      .quantumWellBottom(curveView(graph, isXlogMode(), isYlogMode()),
                                         graph->name(), high_threshold, low_threshold);
    // A negative index means no bottom was found and gives the same (0, 0) as a null graph.
    // Testing it first keeps graphPointOrDefault from choosing its own default; index 0 is a valid
    // find and passes.
    return i < 0 ? QCPGraphData(0, 0) : graphPointOrDefault(graph, i);
}
