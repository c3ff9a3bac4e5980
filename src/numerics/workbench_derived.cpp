// Derived curves: smoothed copy, derivative, normalised curve, baseline,
// baseline removal, enhancement and the K-align chain. Each result is a new
// curve (a hidden working copy, the normalised curve a chart curve); the
// sources stay as they are. Points that come out as no number are left out
// of the result, so no derived curve holds NaN or infinity.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <cmath>

#include "numerics/curvepoints.h"
#include "numerics/derivedcurves.h"

namespace {
NumericPoints withValues(NumericPoints points, const QVector<double>& values)
{
    for (int i = 0; i < points.size() && i < values.size(); ++i)
        points[i].value = values[i];
    return points;
}

// The colour operation recolours legend curves only; a working copy gets its
// pen and its colour-map entry directly.
void setDerivedColor(VorlixWorkbench* window, QCPGraph* graph, const QColor& color)
{
    if (window->isGraphInLegend(graph)) {
        window->setColorOperation(graph, color);
        return;
    }
    window->setColor(graph, color);
    window->curveColorMap[graph] = color;
}

} // namespace

QCPGraph* VorlixWorkbench::smoothOperation(QCPGraph* graph, int smoothTimes)
{
    QCPGraph* result = copyGraph(graph);
    if (!result)
        return nullptr;
    result->setName(QStringLiteral("(smooth)") + graph->name());
    if (smoothTimes > 0) {
        const NumericPoints points = curvePoints(result);
        setFinitePoints(result, withValues(points, DerivedCurves::smooth(valuesOf(points),
                                                                         smoothTimes,
                                                                         isYlogMode())));
    }
    replot();
    return result;
}

QCPGraph* VorlixWorkbench::derivativeOperation(QCPGraph* graph, int derivativeTimes)
{
    QCPGraph* result = copyGraph(graph);
    if (!result)
        return nullptr;
    result->setName(QStringLiteral("(derivative)") + graph->name());
    const NumericPoints points = curvePoints(result);
    setFinitePoints(result,
                    withValues(points, DerivedCurves::derivative(points, derivativeTimes)));
    replot();
    return result;
}

QCPGraph* VorlixWorkbench::normalizeOperation(QCPGraph* graph)
{
    if (!graph)
        return nullptr;
    const double mean = getCurveAverage(graph, -1e20, 1e20);
    const double sd = getCurveStandardDeviation(graph);
    const bool logMode = isYlogMode();
    qDebug() << "avg: " << (logMode ? std::log10(mean) : mean);
    qDebug() << "std: " << (logMode ? std::log10(sd) : sd);
    const NumericPoints points = curvePoints(graph);
    QCPGraph* result = addGraph();
    setFinitePoints(result, withValues(points, DerivedCurves::normalize(valuesOf(points), mean,
                                                                        sd, logMode)));
    result->setName(QStringLiteral("(normalize)") + graph->name());
    setDerivedColor(this, result, QColor(204, 204, 255));
    replot();
    return result;
}

QCPGraph* VorlixWorkbench::getBaseLine(QCPGraph* graph, double windowSize)
{
    QCPGraph* result = copyGraph(graph);
    if (!result)
        return nullptr;
    setFinitePoints(result, DerivedCurves::baseLine(curvePoints(graph), windowSize));
    result->setName(QStringLiteral("(baseLine)") + graph->name());
    setDerivedColor(this, result, QColor(255, 102, 102));
    replot();
    return result;
}

QCPGraph* VorlixWorkbench::graphMinusGraph(QCPGraph* graph1, QCPGraph* graph2)
{
    if (!graph1 || !graph2)
        return nullptr;
    const NumericPoints points = curvePoints(graph1);
    const auto values =
        DerivedCurves::baseLineAdjustment(points, curvePoints(graph2), isYlogMode());
    if (!values)
        return nullptr;
    QCPGraph* result = copyGraph(graph1);
    setFinitePoints(result, withValues(points, *values));
    result->setName(QStringLiteral("(baseLineAdjustment)") + graph1->name());
    setDerivedColor(this, result, QColor(102, 255, 255));
    replot();
    return result;
}

QCPGraph* VorlixWorkbench::enhanceOperation(QCPGraph* graph, double factor)
{
    QCPGraph* result = copyGraph(graph);
    if (!result)
        return nullptr;
    result->setName(QStringLiteral("(enhance)") + graph->name());
    setDerivedColor(this, result, QColor(204, 255, 102));
    // The second derivative stays behind as a working copy of its own, as
    // the windows that read it expect.
    derivativeOperation(result, 2);
    const NumericPoints points = curvePoints(result);
    setFinitePoints(result, withValues(points, DerivedCurves::enhance(points, factor)));
    replot();
    return result;
}

QCPGraph* VorlixWorkbench::KAlign_Preprocessing(QCPGraph* graph)
{
    QCPGraph* smoothed = smoothOperation(graph, 2);
    QCPGraph* enhanced = enhanceOperation(smoothed, 1.0);
    QCPGraph* baseLine = getBaseLine(enhanced, 500);
    return normalizeOperation(graphMinusGraph(enhanced, baseLine));
}
