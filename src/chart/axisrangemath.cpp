/*
 * Positions on an axis are handled as fractions of its length, and a range can be widened until a
 * mark has room around it. On a logarithmic axis the same arithmetic runs on log10 of the values.
 * The two conversions do not check their input: a logarithmic axis needs positive numbers, and
 * fractionOf() needs two different ends.
 */
#include "chart/axisrangemath.h"

#include <algorithm>
#include <cmath>

double AxisRangeMath::centre(double lower, double upper, bool logScale)
{
    return atFraction(lower, upper, 0.5, logScale);
}

// Halfway between 1 and 100 is 50.5 on a linear axis and 10 on a logarithmic one.
double AxisRangeMath::atFraction(double lower, double upper, double fraction, bool logScale)
{
    if (!logScale)
        return lower + fraction * (upper - lower);
    const double l = std::log10(lower);
    return std::pow(10.0, l + fraction * (std::log10(upper) - l));
}

double AxisRangeMath::fractionOf(double lower, double upper, double value, bool logScale)
{
    if (!logScale)
        return (value - lower) / (upper - lower);
    const double l = std::log10(lower);
    return (std::log10(value) - l) / (std::log10(upper) - l);
}

void AxisRangeMath::growToHold(double* lower, double* upper, bool logScale, double value,
                               double above, double below, double length)
{
    if (!(length > 0) || !(*upper > *lower) || (logScale && !(value > 0 && *lower > 0)))
        return;
    // The fractions of the axis the mark may stand between.
    const double lowest = std::max(0.0, below) / length;
    const double highest = 1 - std::max(0.0, above) / length;
    // Passing this test also means highest is above 0 and lowest below 1, so the divisions below
    // cannot be by zero.
    if (!(lowest < highest))
        return;
    const auto scaled = [logScale](double v) { return logScale ? std::log10(v) : v; };
    const auto unscaled = [logScale](double s) { return logScale ? std::pow(10.0, s) : s; };
    const double v = scaled(value);
    double lo = scaled(*lower), up = scaled(*upper);
    if (!std::isfinite(v) || !std::isfinite(lo) || !std::isfinite(up))
        return;
    // The upper end first; lowering the lower end afterwards only lifts the
    // mark's fraction, and no higher than the top it may reach.
    if ((v - lo) / (up - lo) > highest)
        up = lo + (v - lo) / highest;
    if ((v - lo) / (up - lo) < lowest)
        lo = (v - lowest * up) / (1 - lowest);
    const double newLower = unscaled(lo), newUpper = unscaled(up);
    // Taking the minimum and maximum keeps rounding through the logarithm from shrinking the
    // range.
    if (std::isfinite(newLower) && std::isfinite(newUpper) && newLower < newUpper) {
        *lower = std::min(*lower, newLower);
        *upper = std::max(*upper, newUpper);
    }
}
