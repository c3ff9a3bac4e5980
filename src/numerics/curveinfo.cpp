#include "numerics/curveinfo.h"

#include "numerics/smath.h"

CurveInfo::CurveInfo(QCPGraph* graph, double leftBoundary, double rightBoundary)
    : m_graph(graph), m_leftBoundary(leftBoundary), m_rightBoundary(rightBoundary)
{
}

CurveInfo::Statistics CurveInfo::statisticsOf(const QCPGraph* graph)
{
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
    const Statistics* get() const { return m_given ? &m_stats : nullptr; }

private:
    Statistics m_stats;
    bool m_given;
};

int CurveInfo::getDigitCount(double x, int offset)
{
    return SMath::getDigitCount(x, offset);
}

double CurveInfo::getMin(double a, double b) const
{
    return stats().getMin(a, b);
}
double CurveInfo::getMax(double a, double b) const
{
    return stats().getMax(a, b);
}
double CurveInfo::getMean(double a, double b) const
{
    return stats().getMean(a, b);
}
double CurveInfo::getSD(double a, double b) const
{
    return stats().getSD(a, b);
}
double CurveInfo::getRSD(double a, double b) const
{
    return stats().getRSD(a, b);
}

QList<QCPGraphData> CurveInfo::getDataListBetween(double a, double b) const
{
    return stats().getDataListBetween(a, b);
}

QCPGraphData CurveInfo::getNearestPoint(double key) const
{
    const Statistics s = stats();
    const int index = s.nearestIndex(key);
    return index < 0 ? QCPGraphData(-1, -1) : s.points()[index];
}

double CurveInfo::getDecayLength(double a, double b) const
{
    return stats().getDecayLength(a, b);
}

QList<double> CurveInfo::getRp_LRPosList(double leftBoundary, double rightBoundary,
                                         double percentage, int lShift, int rShift,
                                         QCPGraph* smoothedGraph) const
{
    return stats().getRp_LRPosList(leftBoundary, rightBoundary, percentage, lShift, rShift,
                                   Smoothed(smoothedGraph).get());
}

double CurveInfo::getRp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, QCPGraph* smoothedGraph) const
{
    return stats().getRp(leftBoundary, rightBoundary, percentage, lShift, rShift,
                         Smoothed(smoothedGraph).get());
}

double CurveInfo::getCp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, QCPGraph* smoothedGraph) const
{
    return stats().getCp(leftBoundary, rightBoundary, percentage, lShift, rShift,
                         Smoothed(smoothedGraph).get());
}

double CurveInfo::getDose(double a, double b, double background, QString unit) const
{
    return stats().getDose(a, b, background, unit);
}

QString CurveInfo::getMinString(double a, double b) const
{
    return stats().getMinString(a, b);
}
QString CurveInfo::getMaxString(double a, double b) const
{
    return stats().getMaxString(a, b);
}
QString CurveInfo::getMeanString(double a, double b) const
{
    return stats().getMeanString(a, b);
}
QString CurveInfo::getSDString(double a, double b) const
{
    return stats().getSDString(a, b);
}
QString CurveInfo::getRSDString(double a, double b) const
{
    return stats().getRSDString(a, b);
}

QString CurveInfo::getRpString(double leftBoundary, double rightBoundary, double percentage,
                               int lShift, int rShift, QCPGraph* smoothedGraph, QString unit) const
{
    return stats().getRpString(leftBoundary, rightBoundary, percentage, lShift, rShift,
                               Smoothed(smoothedGraph).get(), unit);
}

QString CurveInfo::getCpString(double leftBoundary, double rightBoundary, double percentage,
                               int lShift, int rShift, QCPGraph* smoothedGraph) const
{
    return stats().getCpString(leftBoundary, rightBoundary, percentage, lShift, rShift,
                               Smoothed(smoothedGraph).get());
}

QString CurveInfo::getDoseString(double a, double b, double background, QString unit) const
{
    return stats().getDoseString(a, b, background, unit);
}

namespace {
CurveStatistics<NumericPoint> pointStatistics(const NumericPoints& points)
{
    return CurveStatistics<NumericPoint>(points.constData(), points.size());
}
} // namespace

QList<double> CurveInfo::getRp_LRPosList(double leftBoundary, double rightBoundary,
                                         double percentage, int lShift, int rShift,
                                         const NumericPoints& smoothed) const
{
    return stats().getRp_LRPosList(leftBoundary, rightBoundary, percentage, lShift, rShift,
                                   pointStatistics(smoothed));
}

QString CurveInfo::getRpString(double leftBoundary, double rightBoundary, double percentage,
                               int lShift, int rShift, const NumericPoints& smoothed,
                               QString unit) const
{
    return stats().getRpString(leftBoundary, rightBoundary, percentage, lShift, rShift,
                               pointStatistics(smoothed), unit);
}

QString CurveInfo::getCpString(double leftBoundary, double rightBoundary, double percentage,
                               int lShift, int rShift, const NumericPoints& smoothed) const
{
    return stats().getCpString(leftBoundary, rightBoundary, percentage, lShift, rShift,
                               pointStatistics(smoothed));
}

QString CurveInfo::getDecayLengthString(double a, double b, QString unit) const
{
    return stats().getDecayLengthString(a, b, unit);
}
