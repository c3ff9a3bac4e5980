#pragma once

#include <QVector>
#include <algorithm>
#include <cmath>

// Sampling helpers on curve points in ascending key order: the nearest key,
// straight-line interpolation (in log10 of y on a logarithmic value axis) and
// the lowest point of a key range.
class CurveSampling
{
public:
    // Index of the key nearest to x in an ascending list (the lower index on
    // a tie); -1 for an empty list.
    static int nearestIndex(const QVector<double>& sortedKeys, double x);

    // y at x on the straight line through (x1, y1) and (x2, y2); with yLog
    // the line runs through the log10 values and the result is a power of ten.
    static double interpolationYPos(double x1, double y1, double x2, double y2, double x,
                                    bool yLog);

    // Index of the lowest point with start <= key <= end (the first of equal
    // lowest values; values that are not numbers never count); -1 when the
    // range holds no such point. The range's start is searched, not scanned
    // for, so many windows over a long curve stay cheap.
    template <class P>
    static int lowestIndexBetween(const P* points, int count, double start, double end)
    {
        const P* first = std::lower_bound(points, points + count, start,
                                          [](const P& p, double k) { return p.key < k; });
        int best = -1;
        for (const P* p = first; p != points + count && p->key <= end; ++p) {
            if (std::isnan(p->value))
                continue;
            if (best < 0 || p->value < points[best].value)
                best = int(p - points);
        }
        return best;
    }
};
