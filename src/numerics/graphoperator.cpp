/*
 * Runs derived-curve operations on one graph given at construction, with the main window supplying
 * log mode, chart curves, colours and the redraw. An operation reads the points, has DerivedCurves
 * compute the result and writes it into a new graph, so the source keeps its data. Smoothing and
 * normalising return graphs obtained from the main window; the other computed results are hidden
 * working copies on the source's axes. Some operations redraw and others, such as enhanceOperation
 * and splineInterpolation, leave that to the caller.
 */
#include "numerics/graphoperator.h"

#include <QDebug>
#include <cmath>

#include "app/vorlixworkbench.h"
#include "numerics/curvepoints.h"
#include "numerics/curvesampling.h"
#include "numerics/derivedcurves.h"
#include "plot/graphdata.h"

namespace {
// The keys of the points with the values worked out for them.
NumericPoints graphOperatorWithValues(const NumericPoints& points, const QVector<double>& values)
{
    NumericPoints result = points;
    for (int i = 0; i < result.size() && i < values.size(); ++i)
        result[i].value = values[i];
    return result;
}
} // namespace

// The graph may be null, and the operations that work on it check for that. The window is used
// without a check, so it must exist for as long as operations are run.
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

// Each operation works on the curve's points in DerivedCurves and puts the
// finished points into the one graph it returns: the chart is never used as
// scratch paper.

QCPGraph* GraphOperator::smoothOperation(int smoothTimes)
{
    if (!m_graph)
        return nullptr;
    // The duplicate is asked for by the source's name and renamed only afterwards.
    qDebug() << "GraphOperator::smoothOperation: 1";
    // The duplicate gives the copy the source's pen shade, markers and
    // axis, and renews the curve metrics.
    QCPGraph* g = m_mainWindow->duplicate_a_Graph_and_DrawOnCustomplot(m_graph->name(), QColor(0, 0, 0, 255),
                                                                      QString());
    if (!g)
        return nullptr;
    g->setName(QStringLiteral("(smooth)") + m_graph->name());
    // Without a pass the duplicate keeps the points it came with. Going through smooth() anyway
    // would, in log mode, send them through log10 and back and turn negative values into NaN.
    if (smoothTimes > 0) {
        // The points are read from the duplicate, not from m_graph, so the smoothed values go back
        // onto the very keys the duplicate holds.
        const NumericPoints points = curvePoints(g);
        setGraphPoints(g, graphOperatorWithValues(
                              points, DerivedCurves::smooth(valuesOf(points), smoothTimes, isLogMode())));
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
    // Mean and deviation are passed on as they come, because DerivedCurves::normalize takes their
    // log10 itself in log mode. The logarithms in the debug line are for reading only; passing
    // those on would apply log10 twice.
    const double mean = m_mainWindow->getCurveAverage(m_graph, -1e20, 1e20);
    const double sd = m_mainWindow->getCurveStandardDeviation(m_graph);
    const bool logMode = isLogMode();
    qDebug() << "avg: " << (logMode ? std::log10(mean) : mean)
             << " std: " << (logMode ? std::log10(sd) : sd);
    const NumericPoints points = curvePoints(m_graph);
    const QVector<double> values = DerivedCurves::normalize(valuesOf(points), mean, sd, logMode);
    // The new graph is requested once the values are ready, and it gets its points, name and
    // colour before the single redraw.
    QCPGraph* g = m_mainWindow->addGraph();
    setGraphPoints(g, graphOperatorWithValues(points, values));
    g->setName(QStringLiteral("(normalize)") + m_graph->name());
    m_mainWindow->setColorOperation(g, QColor(204, 204, 255));
    redraw();
    return g;
}

void GraphOperator::copyOperation(QCPGraph* source)
{
    if (!source)
        return;
    // Works on the graph passed in, not on m_graph, and makes a chart curve, whereas copyGraph()
    // makes a hidden working copy.
    QCPGraph* g = m_mainWindow->addGraph();
    g->setName(source->name());
    g->data()->set(*source->data());
    redraw();
}

QCPGraph* GraphOperator::copyGraph(QCPGraph* source)
{
    if (!source)
        return nullptr;
    QCPGraph* copy = workingCopy(source, QStringLiteral("(copied)") + source->name());
    // workingCopy() returns an empty graph, so the points are put in here. Setting the contents,
    // not the shared container, lets either graph change later without the other.
    copy->data()->set(*source->data());
    return copy;
}

// Takes only the axes from the source; points and colour are left to the caller.
QCPGraph* GraphOperator::workingCopy(const QCPGraph* source, const QString& name) const
{
    // Registers itself with the chart, which owns it; the mark keeps it out
    // of the legend and of every curve list.
    QCPGraph* copy = new QCPGraph(source->keyAxis(), source->valueAxis());
    markWorkingCopy(copy);
    copy->setVisible(false);
    copy->setName(name);
    return copy;
}

QCPGraph* GraphOperator::workingCopy(const QString& prefix, const NumericPoints& points) const
{
    // m_graph is used unchecked here, so each operation that calls this overload tests it first.
    QCPGraph* copy = workingCopy(m_graph, prefix + m_graph->name());
    setGraphPoints(copy, points);
    return copy;
}

QCPGraph* GraphOperator::derivativeOperation(int passes)
{
    if (!m_graph)
        return nullptr;
    // Log mode is not consulted: the slopes are those of the plain values on either kind of axis.
    const NumericPoints points = curvePoints(m_graph);
    QCPGraph* c = workingCopy(QStringLiteral("(derivative)"),
                              graphOperatorWithValues(points, DerivedCurves::derivative(points, passes)));
    redraw();
    return c;
}

QCPGraph* GraphOperator::enhanceOperation(double factor)
{
    if (!m_graph)
        return nullptr;
    const NumericPoints points = curvePoints(m_graph);
    QCPGraph* c = workingCopy(QStringLiteral("(enhance)"),
                              graphOperatorWithValues(points, DerivedCurves::enhance(points, factor)));
    m_mainWindow->setColorOperation(c, QColor(204, 255, 102));
    return c;
}

QCPGraph* GraphOperator::baseLineOperation(double windowSize)
{
    if (!m_graph)
        return nullptr;
    const NumericPoints baseLine = DerivedCurves::baseLine(curvePoints(m_graph), windowSize);
    // An empty result means a window not above zero or a curve without points. Returning here
    // keeps an empty graph from being added to the chart.
    if (baseLine.isEmpty())
        return nullptr;
    QCPGraph* c = workingCopy(QStringLiteral("(baseLine)"), baseLine);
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
    // Refused when the baseline has fewer than two points or its end keys are not exactly those of
    // the curve. A baseline left over from before the curve's range changed therefore gives null.
    if (!values)
        return nullptr;
    QCPGraph* c = workingCopy(QStringLiteral("(baseLineAdjustment)"), graphOperatorWithValues(points, *values));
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
    // The prefix is the one copyGraph() uses, so the name alone does not tell a resampled copy
    // from a plain one.
    return workingCopy(QStringLiteral("(copied)"), *resampled);
}

QList<QCPGraph*> GraphOperator::splineInterpolationDefault(QCPGraph* curve1, QCPGraph* curve2)
{
    // The list starts as the two curves in the order given, so every early return still hands back
    // two entries, null ones included.
    QList<QCPGraph*> result{curve1, curve2};
    if (!curve1 || !curve2 || curve1->data()->isEmpty() || curve2->data()->isEmpty())
        return result;
    // Density is points per key length, so what counts is the spacing and not the number of
    // points: 100 points over 50 and 20 over 10 are both 2 per unit, and neither curve is
    // resampled.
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
    // The container keeps its points sorted by key, so last minus first is the whole span: keys 2
    // to 12 give 10, and a single point gives 0. The check above matters because an empty
    // container has no element before its end.
    return (graph->data()->constEnd() - 1)->key - graph->data()->constBegin()->key;
}

int GraphOperator::getNearestIndex(const QList<QCPGraphData>& list, double x)
{
    // Every key keeps its place in the copy, so the index found there is also valid for the list.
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
    // The points are copied in key order; changing the returned list leaves the graph as it is.
    list.reserve(m_graph->data()->size());
    for (auto it = m_graph->data()->constBegin(); it != m_graph->data()->constEnd(); ++it)
        list.append(*it);
    return list;
}

void GraphOperator::notImplemented()
{
    qDebug() << "under construction";
}
