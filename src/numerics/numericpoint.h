#pragma once

#include <QVector>

// One point of a curve: key = depth, value = signal. The numerics work on
// these so that they run without a chart.
struct NumericPoint
{
    double key = 0.0;
    double value = 0.0;
};

// Plain doubles: vectors of points grow and copy as blocks of memory.
Q_DECLARE_TYPEINFO(NumericPoint, Q_PRIMITIVE_TYPE);

using NumericPoints = QVector<NumericPoint>;

inline QVector<double> keysOf(const NumericPoints& points)
{
    QVector<double> keys(points.size());
    for (int i = 0; i < points.size(); ++i)
        keys[i] = points[i].key;
    return keys;
}

inline QVector<double> valuesOf(const NumericPoints& points)
{
    QVector<double> values(points.size());
    for (int i = 0; i < points.size(); ++i)
        values[i] = points[i].value;
    return values;
}
