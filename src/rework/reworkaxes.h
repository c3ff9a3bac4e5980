#pragma once

#include <QList>

class QCPGraph;

// The few axis verbs the rework panels need of the chart they work on: the
// scale of the two main axes, the middle of their ranges, the value axis a
// curve is drawn against, and the last key of a set of curves.
class ReworkAxes
{
public:
    virtual ~ReworkAxes() = default;

    virtual bool isKeyAxisLog() = 0;
    virtual bool isValueAxisLog() = 0;
    // The middle of the visible key range, and of the first value axis' range.
    virtual double keyCentre() = 0;
    virtual double valueCentre() = 0;
    // The curve is drawn against the first (false) or second (true) value axis.
    virtual void drawAgainstSecondAxis(QCPGraph* curve, bool second) = 0;
    // The last key of the curve that reaches furthest; 0 without one.
    virtual double furthestKey(const QList<QCPGraph*>& curves) = 0;
};
