#pragma once

#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>

class QCPGraph;
class QCPItemCurve;
class QCPItemTracer;

// What the arrows on the chart ask of their window: the redraw, the arrow
// pens of the current theme, the point marker and the preview arrow it
// keeps on the chart, the mouse, whether the arrows rework window is the one
// in use, the curve text boxes, the peak finder, the curves shown, the
// warning box and the note that an MQW arrow waits for its partner.
class ChartArrowsHost
{
public:
    virtual ~ChartArrowsHost() = default;

    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    // The pen of arrows and the wider, paler pen of selected ones.
    virtual QPen arrowPen() = 0;
    virtual QPen selectedArrowPen() = 0;
    // May be null.
    virtual QCPItemTracer* pointMarker() = 0;
    // The arrow from the key-A start to the mouse; may be null.
    virtual QCPItemCurve* previewArrow() = 0;
    // The last mouse position, on the x axis and Y1.
    virtual QPointF mousePosition() = 0;
    virtual bool isArrowReworkOpen() = 0;
    // The point of the curve under the mouse, and the curve's name, in the
    // panel's boxes.
    virtual void showHoverPoint(double key, double value, const QCPGraph* curve) = 0;
    // The keys of the curve's peaks between the two keys, by the windowed
    // peak finder ("pointUp" or "pointDown").
    virtual QList<double> peakKeys(QCPGraph* curve, double from, double to, int gap,
                                   const QString& direction) = 0;
    // These curves alone are shown.
    virtual void showOnly(const QList<QCPGraph*>& curves) = 0;
    virtual void warn(const QString& text) = 0;
    virtual void showMqwPairNote() = 0;
};
