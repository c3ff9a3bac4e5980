#pragma once

#include <QList>
#include <QString>
#include <optional>

class QCPAbstractLegendItem;
class QCPGraph;
class QCPItemTracer;

// What the showing, selecting and describing of curves asks of the window
// around the chart: the redraw and the theme, the messages and the undo
// notes, the pointer's state that a change of the selection moves (the
// tracers, the axis lock, math mode, the labels), the figures of the curve
// information panel, and the windows and offset curves that follow what is
// shown.
class CurveVisibilityHost
{
public:
    virtual ~CurveVisibilityHost() = default;

    // --- The chart ---
    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    // The whole current theme applied again, every reference line included.
    virtual void renewTheme() = 0;
    // The selected curves and the legend-clicked one in their highlight colours.
    virtual void standOutLegendCurve() = 0;
    virtual void warn(const QString& text) = 0;
    // A snapshot of all curves before an edit, under its note.
    virtual void pushSnapshot(const QString& note) = 0;

    // --- The pointer ---
    // The legend-clicked curve, the first curve instead when it has left the chart.
    virtual QCPGraph* legendCurveOrFirst() = 0;
    virtual QCPGraph* curveOfLegendItem(QCPAbstractLegendItem* item) = 0;
    // The red point of the data-point editor and the hover marker; null
    // until the window has made them.
    virtual QCPItemTracer* redPoint() = 0;
    virtual QCPItemTracer* hoverMarker() = 0;
    virtual void hideRedPoint() = 0;
    virtual void leaveMathOperation() = 0;
    // The axis ranges lined up on the curves after the selection emptied.
    virtual void lineUpAxisRanges() = 0;
    // A fresh selection magnifies on x, unless the offset manager window is
    // shown: it shifts, on x or on y as that window's x setting says.
    virtual void lockForFreshSelection() = 0;
    virtual void magnifyOnX() = 0;
    virtual void enterShiftMode() = 0;
    virtual void freeAxes() = 0;
    // The axis lock that follows the protected and selected curves.
    virtual void followAxisLock() = 0;
    // Null-safe: an edition without chart labels skips them.
    virtual void deselectLabels() = 0;
    virtual void leaveLabelFineTuning() = 0;

    // --- The figures of the curve information panel ---
    // The curve's y unit in brackets.
    virtual QString yUnitText(QCPGraph* curve) = 0;
    virtual double curveLength(QCPGraph* curve) = 0;
    virtual double curveAverage(QCPGraph* curve, double left, double right) = 0;
    virtual double dotDistance(QCPGraph* curve, double left, double right) = 0;
    // The file of the curve's offset curve, empty without one; nothing
    // where the edition keeps no offset curves.
    virtual std::optional<QString> offsetCurveFile(const QString& name) = 0;

    // --- What follows the shown curves ---
    // The file element list window's check boxes follow the legend.
    virtual void followLegendVisibility() = 0;
    virtual void mirrorCurve(QCPGraph* curve, double mirrorLine) = 0;
    // The customer edition mirrors the offset curve of that name, if any.
    virtual void mirrorOffsetCurve(const QString& name) = 0;
    virtual double largestKey(const QList<QCPGraph*>& curves) = 0;
};
