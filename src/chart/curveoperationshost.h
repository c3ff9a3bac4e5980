#pragma once

#include <QColor>
#include <QString>

class QCPGraph;

// What the curve operations ask of the window that shows the chart: its
// redraw, the clean selection a group edit starts from, the dressed copy of
// a curve and the bare drawing of a made curve.
class CurveOperationsHost
{
public:
    virtual ~CurveOperationsHost() = default;

    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    // Nothing selected, which records the snapshot a group edit is undone to.
    virtual void unselectAll() = 0;
    // A new chart curve with the source's name and points, in the source's
    // shade or the given colour, with its tooltip, axes and metrics renewed;
    // newName, when given, renames it. Null for a null source.
    virtual QCPGraph* copyOf(QCPGraph* source, const QColor& color, const QString& newName) = 0;
    // The marker shape recorded for a later display; the curve drawn without markers.
    virtual void drawWithoutMarkers(QCPGraph* curve, int scatterStyle) = 0;
};
