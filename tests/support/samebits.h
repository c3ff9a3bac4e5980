#pragma once

#include <QByteArray>
#include <QVector>

#include "numerics/numericpoint.h"

// The bytes of numbers, for results that must be the same bit for bit (a
// number compare would let -0 pass for 0 and fail every NaN).
inline QByteArray bitsOf(const QVector<double>& values)
{
    return QByteArray(reinterpret_cast<const char*>(values.constData()),
                      int(values.size() * sizeof(double)));
}

inline QByteArray bitsOf(const NumericPoints& points)
{
    return QByteArray(reinterpret_cast<const char*>(points.constData()),
                      int(points.size() * sizeof(NumericPoint)));
}
