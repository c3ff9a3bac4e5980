/*
 * Turns one curve into another in a fixed order: read the source's points with curvePoints, let
 * DerivedCurves compute the new values, then write the finished points into a fresh graph. Working
 * copies that hold computed points pass through derived(), while chart curves start from the
 * host's newChartCurve() or newDuplicates(). Null sources and refused arithmetic return before a
 * graph is made, so such a call adds nothing to the chart. splineResample and workingCopy do not
 * redraw; that stays with their caller.
 */
#include "numerics/derivedcurvelayer.h"

#include <QDebug>
#include <cmath>
#include <utility>

#include "numerics/curvepoints.h"
#include "numerics/derivedcurves.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

namespace {
// The points arrive by value, so the caller's list keeps its own values. The shorter list ends the
// loop: with five points and three values, the last two points keep the values they came with.
NumericPoints withValues(NumericPoints points, const QVector<double>& values)
{
    for (int i = 0; i < points.size() && i < values.size(); ++i)
        points[i].value = values[i];
    return points;
}
} // namespace

QCPGraph* DerivedCurveLayer::derived(QCPGraph* source, const QString& prefix,
                                     const NumericPoints& points, const QColor& colour)
{
    QCPGraph* result = newWorkingCopy(source, prefix + source->name());
    setFinitePoints(result, points);
    // A default QColor is invalid, so an operation that passes none keeps the colour
    // newWorkingCopy() gave the graph.
    if (colour.isValid())
        setCurveColour(result, colour);
    return result;
}

NumericPoints DerivedCurveLayer::smoothedPoints(const QCPGraph* source, int passes)
{
    NumericPoints points = curvePoints(source);
    // Leaving early matters in log mode: the trip through log10 and back would turn a negative
    // value into NaN even with no pass to run.
    if (passes <= 0)
        return points;
    // The values must be taken out before the points are moved from in the next statement.
    const QVector<double> values = DerivedCurves::smooth(valuesOf(points), passes, isLogMode());
    return withValues(std::move(points), values);
}

QCPGraph* DerivedCurveLayer::smooth(QCPGraph* source, int passes)
{
    if (!source)
        return nullptr;
    QCPGraph* result = derived(source, QStringLiteral("(smooth)"), smoothedPoints(source, passes));
    redraw();
    return result;
}

QCPGraph* DerivedCurveLayer::derivative(QCPGraph* source, int passes)
{
    if (!source)
        return nullptr;
    // No log flag goes along, here or in enhance(): the slopes are those of the plain values even
    // when the value axis is logarithmic.
    const NumericPoints points = curvePoints(source);
    QCPGraph* result = derived(source, QStringLiteral("(derivative)"),
                               withValues(points, DerivedCurves::derivative(points, passes)));
    redraw();
    return result;
}

QCPGraph* DerivedCurveLayer::enhance(QCPGraph* source, double factor)
{
    if (!source)
        return nullptr;
    const NumericPoints points = curvePoints(source);
    QCPGraph* result =
        derived(source, QStringLiteral("(enhance)"),
                withValues(points, DerivedCurves::enhance(points, factor)), QColor(204, 255, 102));
    redraw();
    return result;
}

QCPGraph* DerivedCurveLayer::enhanceKeepingSecondDerivative(QCPGraph* source, double factor)
{
    QCPGraph* result = enhance(source, factor);
    // For a null source both calls return null, so the name is not read from a null result. For a
    // source named A the second copy starts as (derivative)A and ends as (derivative)(enhance)A.
    if (QCPGraph* second = derivative(source, 2))
        second->setName(QStringLiteral("(derivative)") + result->name());
    return result;
}

QCPGraph* DerivedCurveLayer::baseLine(QCPGraph* source, double windowSize)
{
    if (!source)
        return nullptr;
    const NumericPoints lowest = DerivedCurves::baseLine(curvePoints(source), windowSize);
    if (lowest.isEmpty())
        return nullptr;
    QCPGraph* result = derived(source, QStringLiteral("(baseLine)"), lowest, QColor(255, 102, 102));
    redraw();
    return result;
}

QCPGraph* DerivedCurveLayer::baseLineAdjustment(QCPGraph* source, QCPGraph* baseLine)
{
    if (!source || !baseLine)
        return nullptr;
    const NumericPoints points = curvePoints(source);
    const std::optional<QVector<double>> values =
        DerivedCurves::baseLineAdjustment(points, curvePoints(baseLine), isLogMode());
    if (!values)
        return nullptr;
    QCPGraph* result = derived(source, QStringLiteral("(baseLineAdjustment)"),
                               withValues(points, *values), QColor(102, 255, 255));
    redraw();
    return result;
}

QCPGraph* DerivedCurveLayer::splineResample(QCPGraph* source, int count, const QString& prefix)
{
    if (!source)
        return nullptr;
    const std::optional<NumericPoints> resampled =
        DerivedCurves::splineResample(curvePoints(source), count, isLogMode());
    if (!resampled)
        return nullptr;
    // Resampled points have keys of their own, so they go in whole instead of through
    // withValues().
    return derived(source, prefix, *resampled);
}

QCPGraph* DerivedCurveLayer::workingCopy(QCPGraph* source, const QString& name)
{
    if (!source)
        return nullptr;
    QCPGraph* copy = newWorkingCopy(source, name);
    // Copies the contents of the data container. Handing over the shared pointer instead would
    // make both graphs show each other's later changes.
    copy->data()->set(*source->data());
    return copy;
}

QCPGraph* DerivedCurveLayer::normalize(QCPGraph* source)
{
    if (!source)
        return nullptr;
    // Both figures go to DerivedCurves::normalize as they come, since it takes their log10 itself;
    // the logarithms below are for the trace line only.
    const double mean = curveAverage(source);
    const double sd = curveStandardDeviation(source);
    const bool logMode = isLogMode();
    qCDebug(lcTrace) << "avg: " << (logMode ? std::log10(mean) : mean)
             << " std: " << (logMode ? std::log10(sd) : sd);
    const NumericPoints points = curvePoints(source);
    QCPGraph* result = newChartCurve();
    setFinitePoints(
        result, withValues(points, DerivedCurves::normalize(valuesOf(points), mean, sd, logMode)));
    result->setName(QStringLiteral("(normalize)") + source->name());
    setCurveColour(result, QColor(204, 204, 255));
    redraw();
    return result;
}

QCPGraph* DerivedCurveLayer::chartCopy(QCPGraph* source)
{
    if (!source)
        return nullptr;
    QCPGraph* copy = newChartCurve();
    copy->setName(source->name());
    copy->data()->set(*source->data());
    redraw();
    return copy;
}

QList<QCPGraph*> DerivedCurveLayer::smoothedChartCurves(const QList<QCPGraph*>& sources,
                                                        const QList<NumericPoints>& points)
{
    // The duplicates are made with the sources' own points, which their axes
    // and metrics are taken from; then each takes its smoothed points.
    const QList<QCPGraph*> copies = newDuplicates(sources);
    // Copies, sources and points are matched by index, so the three lists must keep one order. A
    // null copy is skipped but stays in the returned list, which keeps the later indexes in step.
    for (int i = 0; i < copies.size() && i < points.size(); ++i) {
        if (!copies.at(i))
            continue;
        copies.at(i)->setName(QStringLiteral("(smooth)") + sources.at(i)->name());
        setFinitePoints(copies.at(i), points.at(i));
    }
    redraw();
    return copies;
}
