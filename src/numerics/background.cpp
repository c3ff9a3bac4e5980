/*
 * Samples the lowest values found in one interval and redraws the points of another from them.
 * statistics() finds the levels, counts the points near each and turns the counts into running
 * shares; replace() then picks a level per point by comparing a random number with those shares.
 * Both select points through the same interval test, and no state is kept between them except the
 * Statistics passed by the caller.
 */
#include "numerics/background.h"

#include <QDebug>
#include "platform/debugchannel.h"

namespace {
// Both ends belong to the interval, and a NaN key fails the test. The top is compared exactly, so
// only the noTop constant itself lifts the limit.
bool inInterval(double key, double value, double left, double right, double top)
{
    return left <= key && key <= right && (top == Background::noTop || value <= top);
}
} // namespace

Background::Statistics Background::statistics(const QVector<double>& keys,
                                              const QVector<double>& values, double left,
                                              double right, double top, int levelCount)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    Statistics s;
    const int n = qMin(keys.size(), values.size());
    double previous = -inf;
    // Each pass finds the smallest value strictly above the level before, so duplicates give one
    // level: 3, 1, 1, 2 with two levels yields 1 and 2. Once the values run out the level stays
    // +inf, and later passes find nothing above it.
    for (int k = 0; k < levelCount; ++k) {
        double level = inf;
        for (int i = 0; i < n; ++i) {
            const double v = values[i];
            if (inInterval(keys[i], v, left, right, top) && v > previous && v < level)
                level = v;
        }
        s.levels << level;
        previous = level;
    }
    s.counts.fill(0, levelCount);
    for (int i = 0; i < n; ++i) {
        const double v = values[i];
        if (!inInterval(keys[i], v, left, right, top))
            continue;
        // There is no break because the bands can overlap: with levels 100 and 101, a value of 100
        // counts for both. The total is thus a sum of counts and can exceed the number of points.
        for (int k = 0; k < levelCount; ++k)
            if (0.98 * s.levels[k] <= v && v <= 1.02 * s.levels[k])
                ++s.counts[k];
    }
    for (int count : s.counts)
        s.total += count;
    int running = 0;
    for (int k = 0; k < levelCount; ++k) {
        running += s.counts[k];
        s.probabilities << (s.total > 0 ? double(running) / s.total : 0.0);
        qCDebug(lcTrace) << "background level" << s.levels[k] << "count" << running << "P"
                 << s.probabilities[k] << "interval" << left << right << top;
    }
    return s;
}

int Background::replace(const QVector<double>& keys, QVector<double>& values, double left,
                        double right, double top, const Statistics& statistics,
                        const std::function<int()>& draw)
{
    // Returning here also leaves draw() uncalled, so the caller's random sequence doesn't advance.
    if (statistics.total <= 0)
        return 0;
    int replaced = 0;
    const int n = qMin(keys.size(), values.size());
    for (int i = 0; i < n; ++i) {
        if (!inInterval(keys[i], values[i], left, right, top))
            continue;
        // d runs from 0.00 to 0.99 and the last share is exactly 1, so a level is always found.
        // With shares 0.75 and 1.0, a draw of 175 gives 0.75 and the first level, 176 the second.
        const double d = (draw() % 100) / 100.0;
        for (int f = 0; f < statistics.probabilities.size(); ++f) {
            if (statistics.probabilities[f] >= d) {
                values[i] = statistics.levels[f];
                ++replaced;
                break;
            }
        }
    }
    return replaced;
}
