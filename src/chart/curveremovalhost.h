#pragma once

class QCPGraph;
class QString;

// What taking curves off the chart asks of the window around it: the undo
// note and the redraw, the pointer state that named the removed curves, the
// per-curve figures, the offset curves and live labels that follow a
// curve, and the other kinds of chart items that the Delete key and
// "remove everything" take along.
class CurveRemovalHost
{
public:
    virtual ~CurveRemovalHost() = default;

    // A snapshot of all curves before an edit, under its note.
    virtual void pushSnapshot(const QString& note) = 0;
    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    // "No Name" when there is no legend-clicked curve.
    virtual QString legendCurveName() = 0;
    // The plot-clicked curve becomes the given one, the last clicked none;
    // the red point goes.
    virtual void forgetClickedCurves(QCPGraph* first) = 0;
    // The next opened file is the first again.
    virtual void restartFileCount() = 0;
    // The curve's record and group entry; all records and groups.
    virtual void forgetCurveRecord(QCPGraph* curve) = 0;
    virtual void forgetAllCurveRecords() = 0;
    // Every curve off the chart, kept for undo as a reset would.
    virtual void clearChartCurves() = 0;
    virtual void leaveMathOperation() = 0;
    // The offset curve of a curve, with its other part and start line; all of them.
    virtual void removeOffsetCurve(const QString& name) = 0;
    virtual void removeAllOffsetCurves() = 0;
    // The rows of the curve in the live dose and dose statistics labels.
    virtual void dropCurveFromLiveLabels(const QString& name) = 0;
    virtual void clearLiveDoseLabel() = 0;
    virtual void removeSelectedLines() = 0;
    virtual void removeSelectedArrows() = 0;
    virtual void removeSelectedLabels() = 0;
    virtual void removeAllLabels() = 0;
    virtual void removeAllLines() = 0;
};
