#pragma once

#include <QString>

class QCPAbstractLegendItem;
class QCPAxis;
class QCPGraph;

// What the math panel asks of the window that shows the curves: the redraw
// and the warning, the undo note before a change, the selection as the user
// makes it, the legend-clicked curve, the curve of a legend item, the curve
// information, a curve's key span and the scales of the value axes.
class MathPanelHost
{
public:
    virtual ~MathPanelHost() = default;

    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    virtual void warn(const QString& text) = 0;
    // A snapshot of all curves before an edit, under its note.
    virtual void pushSnapshot(const QString& note) = 0;

    // Curves, legend items and reference lines all unselected, with the
    // window's own undo note.
    virtual void deselectAll() = 0;
    // The curve's selected flag in step with its legend item.
    virtual void markSelected(QCPGraph* curve, bool selected) = 0;
    virtual QCPGraph* legendClickedCurve() = 0;
    virtual void setLegendClickedCurve(QCPGraph* curve) = 0;
    virtual QCPGraph* curveOfLegendItem(QCPAbstractLegendItem* item) = 0;
    // The curve information panel measures the curve; without one, the
    // legend-clicked curve.
    virtual void showCurveInfo(QCPGraph* curve) = 0;
    virtual void showClickedCurveInfo() = 0;
    virtual double keySpan(QCPGraph* curve) = 0;
    virtual bool firstValueAxisLogarithmic() = 0;
    // The value in the middle of the axis's view, on its own scale.
    virtual double middleOf(QCPAxis* axis) = 0;
};
