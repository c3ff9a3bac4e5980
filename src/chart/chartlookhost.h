#pragma once

class Prompter;
class QColor;
class QCPAxis;
class QCPItemTracer;
class QString;

// What the chart's look asks of the window around it: the third value axis
// and the hover marker that the theme dresses, the arrows of the step on the
// chart, the undo notes of the curve-style edits and the dialogs.
class ChartLookHost
{
public:
    virtual ~ChartLookHost() = default;

    // Null until the window has made them.
    virtual QCPAxis* thirdAxis() = 0;
    virtual QCPItemTracer* hoverMarker() = 0;
    // The arrows of the step on the chart take the theme's two arrow
    // colours, then the colours of their creators.
    virtual void dressStepArrows(const QColor& pen, const QColor& transparent) = 0;
    // A snapshot of all curves before an edit, under its note.
    virtual void pushSnapshot(const QString& note) = 0;
    // Asked anew for each dialog: tests install a scripted one.
    virtual Prompter& prompts() = 0;
};
