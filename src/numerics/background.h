#pragma once

#include <QVector>
#include <functional>
#include <limits>

// The background adjustment of math mode: the lowest distinct levels of a
// reference interval and how often each occurs there, and the replacement of
// the points of an adjustment interval by levels drawn in those proportions.
class Background
{
public:
    // A top boundary of exactly this value sets no limit on the values.
    static constexpr double noTop = -1.0;

    struct Statistics
    {
        QVector<double> levels;        // ascending; +inf where the interval has no more
        QVector<int> counts;           // points within 2 % of each level
        QVector<double> probabilities; // running share of the counts
        int total = 0;
    };

    // The statistics of the points with left <= key <= right (and value <= top
    // unless top is noTop), for levelCount levels.
    static Statistics statistics(const QVector<double>& keys, const QVector<double>& values,
                                 double left, double right, double top, int levelCount);

    // Gives every point in the interval (value <= top unless top is noTop) a
    // drawn level; draw() gives 0..32767, of which its remainder by 100 counts.
    // Without any counted reference point nothing changes. Returns the number
    // of points replaced.
    static int replace(const QVector<double>& keys, QVector<double>& values, double left,
                       double right, double top, const Statistics& statistics,
                       const std::function<int()>& draw);
};
