#pragma once

#include <QString>
#include <functional>

class QCPGraph;

// What the curve store asks of the window that shows its curves: the
// redraw, the messages and the text input, the selection, the undo notes,
// the duplicate of a chart curve, the legend notice, the legend-clicked and
// context-menu curves, and the curve info and axis lock that follow a
// change of protection.
class CurveStoreHost
{
public:
    virtual ~CurveStoreHost() = default;

    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    virtual void warn(const QString& text) = 0;
    // The typed text; *ok false (and an empty text) when the user cancels.
    virtual QString askText(const QString& title, const QString& prompt, const QString& proposal,
                            bool* ok) = 0;

    // The selected flag of the graph alone, legend untouched.
    virtual void setSelectedFlag(QCPGraph* graph, bool selected) = 0;
    // Curves, legend items and reference lines all unselected.
    virtual void deselectAll() = 0;

    // A snapshot of all curves before an edit, under its note.
    virtual void pushSnapshot(const QString& note) = 0;
    // A compound edit: one snapshot before it, recording paused until its end.
    virtual void beginCompoundEdit(const QString& info) = 0;
    virtual void endCompoundEdit() = 0;
    // The customer edition keeps no history and groups by hand only.
    virtual bool isCustomerEdition() const = 0;

    // A new chart curve that copies the named one in the source's shade.
    virtual QCPGraph* duplicateCurve(const QString& name) = 0;
    // Tells the windows that follow the legend its current names.
    virtual void announceLegend() = 0;

    // The legend-clicked curve as recorded; it may no longer be on the chart.
    virtual QCPGraph* legendClickedCurve() = 0;
    virtual QString contextMenuCurveName() = 0;
    // The operation on the legend-clicked curve after its undo note, then
    // its curve info and a redraw.
    virtual void runOnLegendClickedCurve(const QString& action,
                                         const std::function<void(QCPGraph*)>& operation) = 0;
    // The undo note of an operation on the selected curves.
    virtual QString selectedCurvesNote(const QString& action) = 0;
    virtual void showCurveInfo(QCPGraph* curve) = 0;
    // The axis lock that follows the protected and selected curves.
    virtual void renewAxisLock() = 0;
};
