#pragma once

#include <QVector>

// One point of a curve: key = depth, value = signal. The numerics work on
// these so that they run without a chart.
struct NumericPoint
{
    double key = 0.0;
    double value = 0.0;
};

using NumericPoints = QVector<NumericPoint>;
