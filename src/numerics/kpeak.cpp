#include "numerics/kpeak.h"

#include "numerics/curvepoints.h"
#include "numerics/peaksimilarity.h"

// The comparisons read the curves' points and run on them in PeakSimilarity:
// nothing is drawn on the chart for them.

KPeak::KPeak(QCPGraph* curve, QCPGraphData peakPoint)
    : m_peakPoint(peakPoint), m_position(peakPoint.key), m_curve(curve)
{
}

double KPeak::positionWeight(const KPeak& other) const
{
    return PeakSimilarity::positionWeight(m_position, other.m_position);
}

bool KPeak::liesOnItsCurve() const
{
    return m_curve && !m_curve->data()->isEmpty() && m_position >= 0.0 &&
           m_position <= (m_curve->data()->constEnd() - 1)->key;
}

double KPeak::similarityBetween(const KPeak& other, int window, QCPGraph* derivative1,
                                QCPGraph* derivative2, QList<double> keys1,
                                QList<double> keys2) const
{
    if (!liesOnItsCurve() || !other.liesOnItsCurve())
        return -1.0;
    return PeakSimilarity::aroundPeaks(valuesOf(curvePoints(derivative1)), keys1.toVector(), m_position,
                                       valuesOf(curvePoints(derivative2)), keys2.toVector(),
                                       other.m_position, window);
}

double KPeak::similarityBetween(const KPeak& other, int window) const
{
    if (!liesOnItsCurve() || !other.liesOnItsCurve())
        return -1.0;
    // The log mode is that of the first value axis of the chart this curve
    // is drawn on.
    const QCustomPlot* chart = m_curve->parentPlot();
    const bool logMode = chart && chart->yAxis->scaleType() == QCPAxis::stLogarithmic;
    return PeakSimilarity::ofCurves(curvePoints(m_curve), m_position, curvePoints(other.m_curve),
                                    other.m_position, window, logMode);
}
