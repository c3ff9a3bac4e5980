#include "numerics/kpeak.h"

#include "app/vorlixworkbench.h"
#include "numerics/curvepoints.h"
#include "numerics/derivedcurves.h"
#include "numerics/graphoperator.h"
#include "numerics/peaksimilarity.h"

namespace {
QList<double> windowAround(const QCPGraph* derivative, int centre, int window)
{
    if (!derivative)
        return {};
    return PeakSimilarity::windowValues(valuesOf(curvePoints(derivative)), centre, window);
}

} // namespace

KPeak::KPeak(QCPGraph* curve, QCPGraphData peakPoint, VorlixWorkbench* mainWindow)
    : m_mainWindow(mainWindow), m_peakPoint(peakPoint), m_position(peakPoint.key), m_curve(curve)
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
    const QList<double> list1 =
        windowAround(derivative1, m_mainWindow->binarySearchNearest(keys1, m_position), window);
    const QList<double> list2 = windowAround(
        derivative2, m_mainWindow->binarySearchNearest(keys2, other.m_position), window);
    if (list1.isEmpty() || list2.isEmpty())
        return -1.0;
    return PeakSimilarity::similarity(list1, list2);
}

double KPeak::similarityBetween(const KPeak& other, int window) const
{
    if (!liesOnItsCurve() || !other.liesOnItsCurve())
        return -1.0;
    GraphOperator mine(m_curve, m_mainWindow);
    GraphOperator theirs(other.m_curve, m_mainWindow);
    QList<QCPGraph*> made;
    const DerivedCurves::DensityMatch match = DerivedCurves::densityMatch(
        m_curve->data()->size(), GraphOperator::keyLength(m_curve), other.m_curve->data()->size(),
        GraphOperator::keyLength(other.m_curve));
    GraphOperator* denser = match.resample == 1 ? &mine : match.resample == 2 ? &theirs : nullptr;
    if (denser) {
        if (QCPGraph* resampled = denser->splineInterpolation(match.count)) {
            denser->setGraph(resampled);
            made.append(resampled);
        }
    }
    QCPGraph* derivative1 = mine.derivativeOperation(1);
    QCPGraph* derivative2 = theirs.derivativeOperation(1);
    made << derivative1 << derivative2;

    double result = -1.0;
    const int centre1 = GraphOperator::getNearestIndex(mine.getDataList(), m_position);
    const int centre2 = GraphOperator::getNearestIndex(theirs.getDataList(), other.m_position);
    const QList<double> list1 = windowAround(derivative1, centre1, window);
    const QList<double> list2 = windowAround(derivative2, centre2, window);
    if (!list1.isEmpty() && !list2.isEmpty())
        result = PeakSimilarity::similarity(list1, list2);
    for (QCPGraph* g : made)
        if (g && g->parentPlot())
            g->parentPlot()->removeGraph(g);
    return result;
}
