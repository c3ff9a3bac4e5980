/*
 * Turns an arrow-key nudge into the number its shift divides by or subtracts; a nudge along the
 * other axis gets the neutral value, 1 for the factor and 0 for the deltas.
 */
#include "interaction/nudgerules.h"

#include <cmath>

namespace NudgeRules {

bool isVertical(Nudge nudge)
{
    return nudge == Up || nudge == Down || nudge == BigUp || nudge == BigDown;
}

bool isBig(Nudge nudge)
{
    return nudge == BigUp || nudge == BigDown || nudge == BigRight || nudge == BigLeft;
}

double logFactor(Nudge nudge)
{
    // Opposite nudges are reciprocals and cancel out: Up takes 64 to 66, Down takes it back.
    switch (nudge) {
    case Up:
        return 32.0 / 33.0;
    case Down:
        return 33.0 / 32.0;
    case BigUp:
        return 8.0 / 9.0;
    case BigDown:
        return 9.0 / 8.0;
    default:
        return 1.0;
    }
}

double linearDelta(Nudge nudge, double lower, double upper)
{
    if (!isVertical(nudge))
        return 0;
    // The absolute value keeps Up raising values when lower exceeds upper; for 0..100, Up gives
    // -0.5.
    const double span = std::abs(upper - lower);
    const double step = span / (isBig(nudge) ? 20.0 : 200.0);
    // The shift subtracts what it is given: raising needs a negative delta.
    return (nudge == Up || nudge == BigUp) ? -step : step;
}

double keyDelta(Nudge nudge)
{
    switch (nudge) {
    case Right:
        return -0.25;
    case Left:
        return 0.25;
    case BigRight:
        return -10.0;
    case BigLeft:
        return 10.0;
    default:
        return 0;
    }
}

} // namespace NudgeRules
