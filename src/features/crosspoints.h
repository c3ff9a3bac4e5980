#pragma once

#include <QVector>

#include "numerics/curveview.h"

// One place where a curve passes a horizontal level.
struct CrossPoint
{
    // The two points the crossing lies between (for a crossing at a point
    // that touches the level: that point's neighbours).
    int previous = -1;
    int next = -1;
    // Where the curve reaches the level: interpolated in log10 of the values
    // on a logarithmic value axis, linearly otherwise.
    double key = 0.0;
    // (next value - previous value) / (next key - previous key), on linear
    // values whatever the axis.
    double slope = 0.0;
};

// Finds where a curve passes a level. A crossing is a pair of neighbouring
// points whose values lie strictly on opposite sides of the level; it counts
// when its right point lies inside [left, right] (the left point may lie
// outside). A point whose value equals the level makes no crossing with
// either neighbour, unless `countTouching` is set: then such a point whose
// two neighbours lie on opposite sides of the level is a crossing at its own
// key (counted when that key lies inside the window).
class CrossPoints
{
public:
    struct Options
    {
        double left = 0.0;
        double right = 1e20;
        bool countTouching = false;
    };

    // In key order.
    static QVector<CrossPoint> find(const CurveView& view, double level, const Options& options);
    static QVector<CrossPoint> find(const CurveView& view, double level)
    {
        return find(view, level, Options());
    }
    static QVector<double> keys(const QVector<CrossPoint>& crossings);
};
