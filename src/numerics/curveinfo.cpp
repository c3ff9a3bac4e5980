/*
 * Answers questions about one chart curve by building a CurveStatistics from the graph's current
 * points for each call, so no result is kept and a changed curve needs no refresh. The overloads
 * differ in where the smoothed curve comes from: a graph goes through Smoothed, which can hand on
 * null, while a list of points is wrapped by pointStatistics. The stored boundaries are read by
 * none of these queries; each takes its range as arguments.
 */
#include "numerics/curveinfo.h"

#include "numerics/smath.h"

// The graph is held through a QPointer and not owned. The boundaries are stored as given, with no
// check that left lies below right.
CurveInfo::CurveInfo(QCPGraph* graph, double leftBoundary, double rightBoundary)
    : m_graph(graph), m_leftBoundary(leftBoundary), m_rightBoundary(rightBoundary)
{
}

CurveInfo::Statistics CurveInfo::statisticsOf(const QCPGraph* graph)
{
    // This test lets the other methods ask for statistics without checking the graph first; a null
    // one becomes zero points.
    if (!graph)
        return Statistics(nullptr, 0);
    return Statistics(graph->data()->constBegin(), graph->data()->size());
}

// The statistics of the curve on which the crossings are searched: none
// (this curve's own) when no smoothed curve is given. Lives for the full
// expression that uses it.
class CurveInfo::Smoothed
{
public:
    explicit Smoothed(const QCPGraph* graph) : m_stats(statisticsOf(graph)), m_given(graph) {}
    // The test is whether a graph was given, not whether it has points: an empty graph still
    // yields a pointer, to statistics of zero points. The pointer leads into this object and ends
    // with it.
    const Statistics* get() const { return m_given ? &m_stats : nullptr; }

private:
    Statistics m_stats;
    bool m_given;
};

int CurveInfo::getDigitCount(double x, int offset)
{
    return SMath::getDigitCount(x, offset);
}

QCPGraphData CurveInfo::getNearestPoint(double key) const
{
    const Statistics s = statistics();
    // The index and the point read below come from the same s, so the index always fits the list
    // it is used on.
    const int index = s.nearestIndex(key);
    return index < 0 ? QCPGraphData(-1, -1) : s.points()[index];
}

QList<double> CurveInfo::getRp_LRPosList(double leftBoundary, double rightBoundary,
                                         double percentage, int lShift, int rShift,
                                         QCPGraph* smoothedGraph) const
{
    // The temporary Smoothed must stay inside this call. Storing the result of get() in a variable
    // first would leave a pointer to a destroyed object by the time the search reads it.
    return statistics().getRp_LRPosList(leftBoundary, rightBoundary, percentage, lShift, rShift,
                                        Smoothed(smoothedGraph).get());
}

double CurveInfo::getRp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, QCPGraph* smoothedGraph) const
{
    return statistics().getRp(leftBoundary, rightBoundary, percentage, lShift, rShift,
                              Smoothed(smoothedGraph).get());
}

double CurveInfo::getCp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, QCPGraph* smoothedGraph) const
{
    return statistics().getCp(leftBoundary, rightBoundary, percentage, lShift, rShift,
                              Smoothed(smoothedGraph).get());
}

QString CurveInfo::getRpString(double leftBoundary, double rightBoundary, double percentage,
                               int lShift, int rShift, QCPGraph* smoothedGraph, QString unit) const
{
    return statistics().getRpString(leftBoundary, rightBoundary, percentage, lShift, rShift,
                                    Smoothed(smoothedGraph).get(), unit);
}

QString CurveInfo::getCpString(double leftBoundary, double rightBoundary, double percentage,
                               int lShift, int rShift, QCPGraph* smoothedGraph) const
{
    return statistics().getCpString(leftBoundary, rightBoundary, percentage, lShift, rShift,
                                    Smoothed(smoothedGraph).get());
}

namespace {
CurveStatistics<NumericPoint> pointStatistics(const NumericPoints& points)
{
    // Only the address and the size of the list are handed over, so the list has to outlive the
    // statistics; the callers here hold it by reference for the whole call.
    return CurveStatistics<NumericPoint>(points.constData(), points.size());
}
} // namespace

QList<double> CurveInfo::getRp_LRPosList(double leftBoundary, double rightBoundary,
                                         double percentage, int lShift, int rShift,
                                         const NumericPoints& smoothed) const
{
    // There is no "not given" case here, unlike a null graph above: an empty list is still passed
    // on as the smoothed curve.
    return statistics().getRp_LRPosList(leftBoundary, rightBoundary, percentage, lShift, rShift,
                                        pointStatistics(smoothed));
}

QString CurveInfo::getRpString(double leftBoundary, double rightBoundary, double percentage,
                               int lShift, int rShift, const NumericPoints& smoothed,
                               QString unit) const
{
    return statistics().getRpString(leftBoundary, rightBoundary, percentage, lShift, rShift,
                                    pointStatistics(smoothed), unit);
}

QString CurveInfo::getCpString(double leftBoundary, double rightBoundary, double percentage,
                               int lShift, int rShift, const NumericPoints& smoothed) const
{
    return statistics().getCpString(leftBoundary, rightBoundary, percentage, lShift, rShift,
                                    pointStatistics(smoothed));
}

CurveInfo::Statistics::RpResult CurveInfo::getRpResult(double leftBoundary, double rightBoundary,
                                                       double percentage, int lShift, int rShift,
                                                       const NumericPoints* smoothed) const
{
    // The pointer is tested because pointStatistics needs a real list. Only null picks the search
    // without a smoothed curve; a pointer to an empty list takes the second path.
    if (!smoothed)
        return statistics().getRpResult(leftBoundary, rightBoundary, percentage, lShift, rShift);
    return statistics().getRpResult(leftBoundary, rightBoundary, percentage, lShift, rShift,
                                    pointStatistics(*smoothed));
}
