#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QCPAxis;
class QCPGraph;
class QCPGraphData;

// What the chart's axes ask of the window that shows them: the redraw, the
// messages, the undo notes, the selection they put back after choosing the
// drag and zoom axes, the lines that span the ranges, the legend's place,
// the curve info, the theme and the labels that follow a moved curve, the
// extremes of a curve, the threshold of the automatic classification and
// the note that the third value axis now exists.
class ChartAxesHost
{
public:
    virtual ~ChartAxesHost() = default;

    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    virtual void warn(const QString& text) = 0;
    // True when the user answers yes.
    virtual bool askYesNo(const QString& status, const QString& question) = 0;

    // Curves, legend items and reference lines all unselected.
    virtual void deselectAll() = 0;
    // These curves selected again as the user would, then the selection's handlers.
    virtual void reselect(const QList<QCPGraph*>& curves) = 0;
    // The cross line, the anti-negative band and the reference lines
    // stretched over the current ranges.
    virtual void stretchLinesOverRanges() = 0;
    // The legend back at its default place.
    virtual void placeLegendBack() = 0;
    virtual void showCurveInfo(QCPGraph* curve) = 0;

    // A snapshot of all curves before an edit, under its note.
    virtual void pushSnapshot(const QString& note) = 0;
    // A compound edit: one snapshot before it, recording paused until its end.
    virtual void beginCompoundEdit(const QString& info) = 0;
    virtual void endCompoundEdit() = 0;
    // The undo note of an operation on the selected curves.
    virtual QString selectionNote(const QString& action) = 0;
    virtual bool isCustomerEdition() const = 0;

    // The theme applied to the chart again.
    virtual void refreshTheme() = 0;
    // Labels that keep axes of their own follow their curves.
    virtual void labelsFollowCurves() = 0;
    // The legend text colour of curves on Y2 in the current theme.
    virtual QColor secondAxisLegendTextColor() = 0;

    // The highest and lowest point of a curve, and its highest value between two keys.
    virtual QCPGraphData highestPoint(QCPGraph* curve) = 0;
    virtual QCPGraphData lowestPoint(QCPGraph* curve) = 0;
    virtual double highestValueBetween(QCPGraph* curve, double from, double to) = 0;
};
