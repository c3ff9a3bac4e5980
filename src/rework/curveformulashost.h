#pragma once

#include <QString>

class QCPGraph;
class QWidget;

// What the threshold and the division ask of the window that shows the
// curves: the redraw, the warning and the typed text, the undo note, the
// legend-clicked curve, the records of a curve that goes, and the parent of
// the preview's dialog.
class CurveFormulasHost
{
public:
    virtual ~CurveFormulasHost() = default;

    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    virtual void warn(const QString& text) = 0;
    // The typed text; *ok false (and an empty text) when the user cancels.
    virtual QString askText(const QString& title, const QString& prompt, const QString& proposal,
                            bool* ok) = 0;
    // A snapshot of all curves before an edit, under its note.
    virtual void pushSnapshot(const QString& note) = 0;
    virtual QCPGraph* legendClickedCurve() = 0;
    // The curve's record and its group entry forgotten.
    virtual void forgetRecords(QCPGraph* curve) = 0;
    virtual QWidget* dialogParent() = 0;
};
