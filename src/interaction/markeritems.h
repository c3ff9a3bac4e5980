#pragma once

#include <QColor>
#include <QList>
#include <QString>

class PointerInteraction;
class QCPAbstractItem;
class QCPGraph;
class QCPItemLine;
class QCPItemTracer;

// Marker items of the main chart: tracers and lines that the statistics
// windows put on curves. They are plain chart items, so they stay out of the
// curve lists, the legend and the saved files; the caller keeps them and
// removes them with remove.
class MarkerItems
{
public:
    explicit MarkerItems(PointerInteraction& pointer) : m_pointer(pointer) {}

    // White stands for the curve's own pen colour; a non-empty
    // needInterpolating makes the marker interpolate between points. Null
    // for a curve the chart does not hold.
    QCPItemTracer* marker(double key, QCPGraph* graph, QColor color,
                          const QString& needInterpolating);
    // One interpolating marker on each place where the curve passes the level.
    QList<QCPItemTracer*> junctionMarkers(QCPGraph* graph, double level, const QColor& color);
    // In the curve's axes, with a copy of its pen.
    QCPItemLine* line(double startX, double startY, double endX, double endY, QCPGraph* curve);
    // An item the chart does not hold is left alone.
    void remove(QCPAbstractItem* item);

private:
    PointerInteraction& m_pointer;
};
