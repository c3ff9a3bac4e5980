#pragma once

#include <QList>
#include <QString>

class CurveStore;
class QCPGraph;
class ReferenceLineSet;

// What the offset curves and their manager need of the window whose chart
// they draw on: the curve registry (lookup, removal, protection) and the
// reference lines (the start lines), handed out whole; the axis lines a
// drag follows, the legend-clicked curve, and the few window operations no
// service holds yet. The main window's form is WorkbenchOffsetCurveHost.
class OffsetCurveHost
{
public:
    virtual ~OffsetCurveHost() = default;

    // --- The services ---
    virtual CurveStore& curveRegistry() = 0;
    virtual ReferenceLineSet& lineSet() = 0;

    // --- The window's operations ---
    // Whether the axis line of the keys, or of the values (Y1), is selected:
    // a drag of the curves moves them along it.
    virtual bool keyAxisLineSelected() = 0;
    virtual bool valueAxisLineSelected() = 0;
    // The legend-clicked curve as recorded; it may no longer be on the chart.
    virtual QCPGraph* legendClickedCurve() = 0;
    // No legend-clicked curve, and the chart's first curve as it again.
    virtual void clearLegendCurve() = 0;
    virtual void resetLegendCurve() = 0;
    // A split piece right of the start line under that name: the curve's
    // look and record, never protected.
    virtual QCPGraph* addRightPart(QCPGraph* curve, const QString& name) = 0;
    // The curve and its legend item selected or not, then a redraw; false
    // for a curve the chart does not hold.
    virtual bool markSelected(QCPGraph* curve, bool selected) = 0;
    // The legend placed so that its bottom stays in view.
    virtual void keepLegendBottomInView() = 0;
    // The last key of the curve that reaches farthest (0 for none).
    virtual double largestKeyOf(const QList<QCPGraph*>& curves) = 0;
    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
};
