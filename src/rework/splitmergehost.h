#pragma once

#include <QString>

class QCPGraph;
class QCPItemTracer;

// What the split and the merge ask of the window that shows the curves: the
// redraw and the messages, the undo note before an edit, the selection as
// the user makes it, the legend-clicked curve and the curve information,
// the length and height records of a curve, and the split line with the red
// data point that a split cuts at.
class SplitMergeHost
{
public:
    virtual ~SplitMergeHost() = default;

    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    virtual void warn(const QString& text) = 0;
    // The status line for three seconds.
    virtual void statusMessage(const QString& text) = 0;
    // A snapshot of all curves before an edit, under its note.
    virtual void pushSnapshot(const QString& note) = 0;

    // --- The selection ---
    // Curves, legend items and reference lines all unselected.
    virtual void deselectAll() = 0;
    // The curve's selected flag in step with its legend item.
    virtual void markSelected(QCPGraph* curve, bool selected) = 0;
    // The curve and the curves of its group, with their legend items.
    virtual void markSelectedWithGroup(QCPGraph* curve, bool selected) = 0;
    // The legend and the mode follow the chart's selected flags.
    virtual void followSelection() = 0;
    virtual QCPGraph* legendClickedCurve() = 0;
    virtual void setLegendClickedCurve(QCPGraph* curve) = 0;
    // The curve information panel measures the curve; without one, the
    // legend-clicked curve.
    virtual void showCurveInfo(QCPGraph* curve) = 0;
    virtual void showClickedCurveInfo() = 0;
    // The legend back in the chart when it was dragged out.
    virtual void placeLegendBack() = 0;

    // --- The curve records ---
    virtual double keySpan(QCPGraph* curve) = 0;
    // The key span against the recorded length.
    virtual double keyMagnification(QCPGraph* curve) = 0;
    virtual void renewHeightRecord(QCPGraph* curve) = 0;
    // The curve's record and its group entry forgotten.
    virtual void forgetRecords(QCPGraph* curve) = 0;

    // --- The split line and the red point ---
    // The split line's box is checked.
    virtual bool splitLineShown() = 0;
    // The box checked and the line at x, as the user would set them.
    virtual void showSplitLineAt(double x) = 0;
    virtual void hideSplitLine() = 0;
    // The red data point of the point editor (always made by the window).
    virtual QCPItemTracer* redPoint() = 0;
    // The red point on the selected curve at the split line's field.
    virtual void placeRedPointAtSplitLine() = 0;
};
