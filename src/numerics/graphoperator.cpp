#include "numerics/graphoperator.h"

#include <QDebug>
#include <cmath>

#include "app/vorlixworkbench.h"
#include "numerics/curvepoints.h"
#include "numerics/curvesampling.h"
#include "numerics/derivedcurves.h"
#include "plot/graphdata.h"

namespace {
// The graph's keys stay; its values are replaced in order.
void replaceValues(QCPGraph* graph, const QVector<double>& values)
{
    int i = 0;
    for (auto it = graph->data()->begin(); it != graph->data()->end() && i < values.size(); ++it)
        it->value = values[i++];
}

void replacePoints(QCPGraph* graph, const NumericPoints& points)
{
    QVector<QCPGraphData> data(points.size());
    for (int i = 0; i < points.size(); ++i)
        data[i] = QCPGraphData(points[i].key, points[i].value);
    setGraphPoints(graph, std::move(data));
}
} // namespace

GraphOperator::GraphOperator(QCPGraph* graph, VorlixWorkbench* mainWindow)
    : m_graph(graph), m_mainWindow(mainWindow)
{
}

bool GraphOperator::isLogMode() const
{
    return m_mainWindow->isYlogMode();
}

void GraphOperator::redraw()
{
    m_mainWindow->replot();
}

QCPGraph* GraphOperator::smoothOperation(int smoothTimes)
{
    if (!m_graph)
        return nullptr;
    qDebug() << "GraphOperator::smoothOperation: 1";
    // The duplicate gives the copy the source's pen shade, markers and
    // axis, and renews the curve metrics.
    QCPGraph* g = m_mainWindow->duplicate_a_Graph_and_DrawOnCustomplot(m_graph->name(), QColor(0, 0, 0, 255),
                                                                      QString());
    if (!g)
        return nullptr;
    g->setName(QStringLiteral("(smooth)") + m_graph->name());
    if (smoothTimes > 0) {
        const NumericPoints points = curvePoints(g);
        replaceValues(g, DerivedCurves::smooth(valuesOf(points), smoothTimes, isLogMode()));
        qDebug() << "GraphOperator::smoothOperation: 3";
    }
    qDebug() << "GraphOperator::smoothOperation: 4";
    redraw();
    return g;
}

QCPGraph* GraphOperator::normalizeOperation()
{
    if (!m_graph)
        return nullptr;
    const double mean = m_mainWindow->getCurveAverage(m_graph, -1e20, 1e20);
    const double sd = m_mainWindow->getCurveStandardDeviation(m_graph);
    const bool logMode = isLogMode();
    qDebug() << "avg: " << (logMode ? std::log10(mean) : mean)
             << " std: " << (logMode ? std::log10(sd) : sd);
    const NumericPoints points = curvePoints(m_graph);
    const QVector<double> values = DerivedCurves::normalize(valuesOf(points), mean, sd, logMode);
    QCPGraph* g = m_mainWindow->addGraph();
    QVector<QCPGraphData> data(points.size());
    for (int i = 0; i < points.size(); ++i)
        data[i] = QCPGraphData(points[i].key, values[i]);
    g->data()->set(data, true);
    g->setName(QStringLiteral("(normalize)") + m_graph->name());
    m_mainWindow->setColorOperation(g, QColor(204, 204, 255));
    redraw();
    return g;
}

void GraphOperator::copyOperation(QCPGraph* source)
{
    if (!source)
        return;
    QCPGraph* g = m_mainWindow->addGraph();
    g->setName(source->name());
    g->data()->set(*source->data());
    redraw();
}

QCPGraph* GraphOperator::copyGraph(QCPGraph* source)
{
    if (!source)
        return nullptr;
    // Registers itself with the chart, which owns it; the mark keeps it out
    // of the legend and of every curve list.
    QCPGraph* copy = new QCPGraph(source->keyAxis(), source->valueAxis());
    markWorkingCopy(copy);
    copy->setVisible(false);
    copy->setName(QStringLiteral("(copied)") + source->name());
    copy->data()->set(*source->data());
    return copy;
}

QCPGraph* GraphOperator::derivativeOperation(int passes)
{
    QCPGraph* c = copyGraph(m_graph);
    if (!c)
        return nullptr;
    c->setName(QStringLiteral("(derivative)") + m_graph->name());
    replaceValues(c, DerivedCurves::derivative(curvePoints(c), passes));
    redraw();
    return c;
}

QCPGraph* GraphOperator::enhanceOperation(double factor)
{
    QCPGraph* c = copyGraph(m_graph);
    if (!c)
        return nullptr;
    c->setName(QStringLiteral("(enhance)") + m_graph->name());
    m_mainWindow->setColorOperation(c, QColor(204, 255, 102));
    replaceValues(c, DerivedCurves::enhance(curvePoints(c), factor));
    return c;
}

QCPGraph* GraphOperator::baseLineOperation(double windowSize)
{
    if (!m_graph)
        return nullptr;
    const NumericPoints baseLine = DerivedCurves::baseLine(curvePoints(m_graph), windowSize);
    if (baseLine.isEmpty())
        return nullptr;
    QCPGraph* c = copyGraph(m_graph);
    replacePoints(c, baseLine);
    c->setName(QStringLiteral("(baseLine)") + m_graph->name());
    m_mainWindow->setColorOperation(c, QColor(255, 102, 102));
    redraw();
    return c;
}

QCPGraph* GraphOperator::baseLineAdjustmentOperation(QCPGraph* baseLine)
{
    if (!m_graph || !baseLine)
        return nullptr;
    const NumericPoints points = curvePoints(m_graph);
    const std::optional<QVector<double>> values =
        DerivedCurves::baseLineAdjustment(points, curvePoints(baseLine), isLogMode());
    if (!values)
        return nullptr;
    QCPGraph* c = copyGraph(m_graph);
    replaceValues(c, *values);
    c->setName(QStringLiteral("(baseLineAdjustment)") + m_graph->name());
    m_mainWindow->setColorOperation(c, QColor(102, 255, 255));
    redraw();
    return c;
}

QCPGraph* GraphOperator::splineInterpolation(int count)
{
    if (!m_graph)
        return nullptr;
    const std::optional<NumericPoints> resampled =
        DerivedCurves::splineResample(curvePoints(m_graph), count, isLogMode());
    if (!resampled)
        return nullptr;
    QCPGraph* c = copyGraph(m_graph);
    replacePoints(c, *resampled);
    return c;
}

QList<QCPGraph*> GraphOperator::splineInterpolationDefault(QCPGraph* curve1, QCPGraph* curve2)
{
    QList<QCPGraph*> result{curve1, curve2};
    if (!curve1 || !curve2 || curve1->data()->isEmpty() || curve2->data()->isEmpty())
        return result;
    const DerivedCurves::DensityMatch match = DerivedCurves::densityMatch(
        curve1->data()->size(), keyLength(curve1), curve2->data()->size(), keyLength(curve2));
    if (match.resample == 0)
        return result;
    if (QCPGraph* resampled = splineInterpolation(match.count))
        result[match.resample - 1] = resampled;
    return result;
}

double GraphOperator::keyLength(const QCPGraph* graph)
{
    if (!graph || graph->data()->isEmpty())
        return 0.0;
    return (graph->data()->constEnd() - 1)->key - graph->data()->constBegin()->key;
}

int GraphOperator::getNearestIndex(const QList<QCPGraphData>& list, double x)
{
    QVector<double> keys(list.size());
    for (int i = 0; i < list.size(); ++i)
        keys[i] = list[i].key;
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
    qDebug() << "under construction";
}
