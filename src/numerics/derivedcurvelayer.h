#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "numerics/numericpoint.h"

class QCPGraph;

// The one road from a curve to a derived curve, for the main window's
// derived-curve operations and for GraphOperator alike: the values are
// worked out in core on the curve's points (DerivedCurves), then the result
// graph is made once with its finished points and drawn once. Points that
// come out as no number are left out of a result. In log mode (first value
// axis logarithmic) values are worked on as log10.
//
// Results are hidden working copies on the source's axes, or chart curves:
// the normalised curve and the plain copy on the default axes, and the
// smoothed duplicates of curves. The host (a subclass) gives the chart
// curves, colours, the curve average and deviation, and the redraw.
class DerivedCurveLayer
{
public:
    virtual ~DerivedCurveLayer() = default;

    // Working copies, each named by its prefix and the source's name; null
    // for a null source.
    QCPGraph* smooth(QCPGraph* source, int passes);     // "(smooth)"
    QCPGraph* derivative(QCPGraph* source, int passes); // "(derivative)"
    QCPGraph* enhance(QCPGraph* source, double factor); // "(enhance)"
    // The same, with the second derivative of the source left behind as a
    // working copy "(derivative)" + the result's name.
    QCPGraph* enhanceKeepingSecondDerivative(QCPGraph* source, double factor);
    // Null for a window of 0 or less.
    QCPGraph* baseLine(QCPGraph* source, double windowSize); // "(baseLine)"
    // Null for a null baseline or end keys that differ from the source's.
    QCPGraph* baseLineAdjustment(QCPGraph* source, QCPGraph* baseLine); // "(baseLineAdjustment)"
    // count even steps through the source's natural cubic spline, named
    // prefix + name; null for a count below 2 or fewer than three points.
    QCPGraph* splineResample(QCPGraph* source, int count, const QString& prefix);
    // The source's points under another name.
    QCPGraph* workingCopy(QCPGraph* source, const QString& name);

    // Chart curves.
    QCPGraph* normalize(QCPGraph* source); // "(normalize)"
    // Named like the source, with all its points.
    QCPGraph* chartCopy(QCPGraph* source);
    // The smoothed points of a curve, as smooth() gives them to its copy
    // (keys kept, no point left out).
    NumericPoints smoothedPoints(const QCPGraph* source, int passes);
    // "(smooth)" + name chart curves, duplicates of the sources (the source's
    // shade, no markers, axes and curve metrics renewed) holding the points
    // given, one per source: made together and drawn once.
    QList<QCPGraph*> smoothedChartCurves(const QList<QCPGraph*>& sources,
                                         const QList<NumericPoints>& points);

protected:
    virtual bool isLogMode() = 0;
    // A new, empty chart curve on the default axes.
    virtual QCPGraph* newChartCurve() = 0;
    // Duplicates of the sources (named like them, with their points), the
    // work over all curves done once for all of them; no redraw.
    virtual QList<QCPGraph*> newDuplicates(const QList<QCPGraph*>& sources) = 0;
    virtual void setCurveColour(QCPGraph* graph, const QColor& colour) = 0;
    virtual double curveAverage(QCPGraph* graph) = 0;
    virtual double curveStandardDeviation(QCPGraph* graph) = 0;
    virtual void redraw() = 0;

private:
    // A working copy of the source named prefix + its name, holding points.
    QCPGraph* derived(QCPGraph* source, const QString& prefix, const NumericPoints& points,
                      const QColor& colour = QColor());
};
