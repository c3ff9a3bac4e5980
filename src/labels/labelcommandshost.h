#pragma once

#include <QString>

class LabelManager;
class QCPGraph;

// What the label commands ask of the window whose chart they label: its
// label manager (a window may have none), the curve clicked last in the
// legend, a curve's average, the redraw and the text input.
class LabelCommandsHost
{
public:
    virtual ~LabelCommandsHost() = default;

    // Null while the window has no label manager.
    virtual LabelManager* chartLabels() = 0;
    // The curve clicked last in the legend while it is on the chart, else null.
    virtual QCPGraph* clickedLegendCurve() = 0;
    // The average value of the curve's points with from <= key <= to.
    virtual double averageBetween(QCPGraph* curve, double from, double to) = 0;
    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    // The typed text; *ok false when the user cancels.
    virtual QString askText(const QString& title, const QString& prompt, bool* ok) = 0;
};
