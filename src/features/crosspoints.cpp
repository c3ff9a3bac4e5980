/*
 * Walks a curve once from left to right and records where its values pass a horizontal level,
 * testing each point against the one before it. The walk needs ascending keys, since it stops at
 * the first key past the right limit.
 */
#include "features/crosspoints.h"

#include <algorithm>

#include "numerics/curvesampling.h"
#include "numerics/smath.h"

namespace {
// Strictly on opposite sides of the level; no number is on neither side.
bool onOppositeSides(double a, double b, double level)
{
    return (a < level && level < b) || (a > level && level > b);
}

double linearSlope(const CurveView& view, int a, int b)
{
    return (view.value(b) - view.value(a)) / (view.key(b) - view.key(a));
}
} // namespace

QVector<CrossPoint> CrossPoints::find(const CurveView& view, double level, const Options& options)
{
    QVector<CrossPoint> crossings;
    const int n = view.count();
    // The start is at least 1 because each step reads point i - 1. With left = 100 and points at
    // 95 and 105 the pair is tested, so the reported key may be 98, outside the window.
    for (int i = std::max(1, CurveSampling::firstIndexAtOrRight(view, options.left));
         i < n && view.key(i) <= options.right; ++i) {
        const double previous = view.value(i - 1);
        const double current = view.value(i);
        if (onOppositeSides(previous, current, level)) {
            CrossPoint c;
            c.previous = i - 1;
            c.next = i;
            c.key = SMath::getInterpolation_xPos({view.key(i - 1), previous},
                                                 {view.key(i), current}, level, false, view.yLog);
            c.slope = linearSlope(view, i - 1, i);
            crossings.append(c);
        } else if (options.countTouching && current == level && i + 1 < n &&
                   onOppositeSides(previous, view.value(i + 1), level)) {
            // Values 1, 5, 9 at level 5 give one crossing, at the middle point. Two points on the
            // level, as in 1, 5, 5, 9, give none.
            CrossPoint c;
            c.previous = i - 1;
            c.next = i + 1;
            c.key = view.key(i);
            c.slope = linearSlope(view, i - 1, i + 1);
            crossings.append(c);
        }
    }
    return crossings;
}

QVector<double> CrossPoints::keys(const QVector<CrossPoint>& crossings)
{
    QVector<double> keys;
    keys.reserve(crossings.size());
    for (const CrossPoint& c : crossings)
        keys.append(c.key);
    return keys;
}
