#pragma once

#include <QVector>
#include <optional>

#include "numerics/numericpoint.h"

// The arithmetic of derived curves, on points in ascending key order: three-
// point smoothing, the two-sided derivative, normalisation, enhancement, the
// windowed baseline and its removal, and resampling through a natural cubic
// spline. In log mode values are taken as log10 and raised back to powers
// of ten where the operation says so.
class DerivedCurves
{
public:
    // passes rounds of (y[i-1] + y[i] + y[i+1]) / 3, the ends weighted
    // (2 y0 + y1) / 3 and (2 y[n-1] + y[n-2]) / 3; fewer than two values stay.
    static QVector<double> smooth(QVector<double> values, int passes, bool logMode);

    // passes rounds of the mean of the slopes to the left and to the right;
    // both ends become 0. Fewer than three points stay as they are.
    static QVector<double> derivative(const NumericPoints& points, int passes);

    // (y - mean) / sd; in log mode (10^(log y - log mean)) / log sd with the
    // mean and sd taken as log10 too.
    static QVector<double> normalize(const QVector<double>& values, double mean, double sd,
                                     bool logMode);

    // value - factor * second derivative, point by point.
    static QVector<double> enhance(const NumericPoints& points, double factor);

    // The lowest point of each window [e - w, e] for e = w, 2w, ... up to the
    // last key, then [e - w, last key]; with the curve's first and last point,
    // one point per key. Nothing for a window of 0 or less (or not a number)
    // and for an empty curve.
    static NumericPoints baseLine(const NumericPoints& points, double windowSize);

    // Each value less the baseline interpolated at its key (in log mode the
    // quotient). Nothing when the baseline has fewer than two points or the
    // first or last keys of the two differ.
    static std::optional<QVector<double>>
    baseLineAdjustment(const NumericPoints& points, const NumericPoints& baseLine, bool logMode);

    // count evenly spaced points from the first to the last key through the
    // natural cubic spline of the points. Nothing for a count below 2 or
    // points the spline refuses (fewer than three, keys not increasing).
    static std::optional<NumericPoints> splineResample(const NumericPoints& points, int count,
                                                       bool logMode);

    // Which of two curves to resample so that both have the same density of
    // points (points per key length), and to how many points.
    struct DensityMatch
    {
        int resample = 0; // 0: neither, 1: the first curve, 2: the second
        int count = 0;
    };
    static DensityMatch densityMatch(int points1, double length1, int points2, double length2);
};
