#pragma once

#include <QString>

class QCPGraph;
class QWidget;

// What the depth and y units ask of the window that shows the chart: the
// redraw, the undo note before a depth switch, the curve info, the
// legend-clicked curve, the things outside the chart that follow a depth
// rescale, the notes that a unit dialog opens and has opened, and the
// window the y-unit message belongs to.
class AxisUnitsHost
{
public:
    virtual ~AxisUnitsHost() = default;

    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    // A snapshot of all curves before an edit, under its note.
    virtual void pushSnapshot(const QString& note) = 0;
    virtual void showCurveInfo(QCPGraph* curve) = 0;
    // Whether a curve's legend entry was clicked last, even one since removed.
    virtual bool hasLegendClickedCurve() = 0;
    // The legend-clicked curve while it is still on the chart, else null.
    virtual QCPGraph* legendClickedCurve() = 0;
    // The offset curves (customer edition), the labels and the average
    // boundaries follow a depth rescale by the factor into the unit.
    virtual void followDepthRescale(double factor, const QString& unit) = 0;
    // Tool windows that stay on top step back while a unit dialog opens.
    virtual void dialogOpening() = 0;
    virtual void dialogOpened() = 0;
    virtual QWidget* messageParent() = 0;
};
