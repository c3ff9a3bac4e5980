/*
 * Runs each curve operation by building a short-lived WorkbenchDerivedCurves on the main window
 * and handing it the held curve or the curve passed in. The methods keep no result, so a returned
 * pointer is the caller's only handle from here. Point counts and key lengths are read straight
 * from the curve data, and splineInterpolationDefault combines them with the spline operation to
 * bring two curves to a similar density.
 */
#include "app/graphoperator.h"

#include <QDebug>

#include "numerics/curvesampling.h"
#include "numerics/derivedcurves.h"
#include "app/workbenchderivedcurves.h"
#include "platform/debugchannel.h"

GraphOperator::GraphOperator(QCPGraph* graph, VorlixWorkbench* mainWindow)
    : m_graph(graph), m_mainWindow(mainWindow)
{
}

QCPGraph* GraphOperator::smoothOperation(int smoothTimes)
{
    if (!m_graph)
        return nullptr;
    WorkbenchDerivedCurves layer(m_mainWindow);
    // The layer works on lists, so one curve goes in and the first result comes out; value(0)
    // gives null if the list is empty.
    return layer.smoothedChartCurves({m_graph}, {layer.smoothedPoints(m_graph, smoothTimes)})
        .value(0);
}

QCPGraph* GraphOperator::normalizeOperation()
{
    return WorkbenchDerivedCurves(m_mainWindow).normalize(m_graph);
}

void GraphOperator::copyOperation(QCPGraph* source)
{
    WorkbenchDerivedCurves(m_mainWindow).chartCopy(source);
}

QCPGraph* GraphOperator::copyGraph(QCPGraph* source)
{
    if (!source)
        return nullptr;
    return WorkbenchDerivedCurves(m_mainWindow)
        .workingCopy(source, QStringLiteral("(copied)") + source->name());
}

QCPGraph* GraphOperator::derivativeOperation(int passes)
{
    return WorkbenchDerivedCurves(m_mainWindow).derivative(m_graph, passes);
}

QCPGraph* GraphOperator::enhanceOperation(double factor)
{
    return WorkbenchDerivedCurves(m_mainWindow).enhance(m_graph, factor);
}

QCPGraph* GraphOperator::baseLineOperation(double windowSize)
{
    return WorkbenchDerivedCurves(m_mainWindow).baseLine(m_graph, windowSize);
}

QCPGraph* GraphOperator::baseLineAdjustmentOperation(QCPGraph* baseLine)
{
    return WorkbenchDerivedCurves(m_mainWindow).baseLineAdjustment(m_graph, baseLine);
}

QCPGraph* GraphOperator::splineInterpolation(int count)
{
    return WorkbenchDerivedCurves(m_mainWindow)
        .splineResample(m_graph, count, QStringLiteral("(copied)"));
}

QList<QCPGraph*> GraphOperator::splineInterpolationDefault(QCPGraph* curve1, QCPGraph* curve2)
{
    QList<QCPGraph*> result{curve1, curve2};
    if (!curve1 || !curve2 || curve1->data()->isEmpty() || curve2->data()->isEmpty())
        return result;
    const DerivedCurves::DensityMatch match = DerivedCurves::densityMatch(
        curve1->data()->size(), keyLength(curve1), curve2->data()->size(), keyLength(curve2));
    // resample is a 1-based position: 0 leaves both curves as they are, 2 replaces curve2 at
    // result[1].
    if (match.resample == 0)
        return result;
    // If the spline gives null, the original pair is returned.
    if (QCPGraph* resampled = splineInterpolation(match.count))
        result[match.resample - 1] = resampled;
    return result;
}

double GraphOperator::keyLength(const QCPGraph* graph)
{
    if (!graph || graph->data()->isEmpty())
        return 0.0;
    // constEnd() - 1 is valid only because empty data was ruled out above. Keys 2, 5 and 9 give 7.
    return (graph->data()->constEnd() - 1)->key - graph->data()->constBegin()->key;
}

int GraphOperator::getNearestIndex(const QList<QCPGraphData>& list, double x)
{
    QVector<double> keys(list.size());
    for (int i = 0; i < list.size(); ++i)
        keys[i] = list[i].key;
    // keys has the list's order, so the index applies to list unchanged.
    return CurveSampling::nearestIndex(keys, x);
}

QList<QCPGraphData> GraphOperator::getDataList() const
{
    QList<QCPGraphData> list;
    if (!m_graph)
        return list;
    list.reserve(m_graph->data()->size());
    for (auto it = m_graph->data()->constBegin(); it != m_graph->data()->constEnd(); ++it)
        list.append(*it);
    return list;
}

void GraphOperator::notImplemented()
{
    qCDebug(lcTrace) << "under construction";
}
