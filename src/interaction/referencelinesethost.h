#pragma once

#include <QString>

class QCPGraph;
class QColor;
class QCPRange;

// What the reference lines ask of the window that shows them: the redraw,
// the removal of a line with its records, the messages and the text input,
// the legend-clicked curve, the axis lock, the selection, the curve
// information panel's average, the colours of a line, the moves of a curve
// and the value span of the curves.
class ReferenceLineSetHost
{
public:
    virtual ~ReferenceLineSetHost() = default;

    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    // The line leaves the chart, and the records kept beside it go too.
    virtual void takeOffChart(QCPGraph* line) = 0;
    virtual void warn(const QString& text) = 0;
    // The typed text; *ok false (and an empty text) when the user cancels.
    virtual QString askText(const QString& title, const QString& prompt, const QString& proposal,
                            bool* ok) = 0;

    // The legend-clicked curve while the chart holds it, else null.
    virtual QCPGraph* legendCurve() = 0;
    // The legend-clicked curve back on the chart's first curve.
    virtual void resetLegendCurve() = 0;
    // Curves move in x and y again, and no axis line shows a lock.
    virtual void freeAxes() = 0;
    // Curves, legend items and reference lines all unselected.
    virtual void deselectAll() = 0;
    // The curve information panel's average between its boundary lines.
    virtual void renewCurveAverage() = 0;
    // The line's pen and highlight in the colour.
    virtual void recolour(QCPGraph* line, const QColor& color) = 0;
    // A curve moved as the curve transforms move it: the keys by -delta,
    // the values by -delta (a factor 1/delta on a logarithmic axis).
    virtual void shiftCurveKeys(QCPGraph* curve, double delta) = 0;
    virtual void shiftCurveValues(QCPGraph* curve, double delta) = 0;
    // The lowest and the highest value of the curves on Y1.
    virtual QCPRange y1CurveSpan() = 0;
};
