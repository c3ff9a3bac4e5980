#include "chart/axisrangemath.h"

#include <cmath>

double AxisRangeMath::centre(double lower, double upper, bool logScale)
{
    return atFraction(lower, upper, 0.5, logScale);
}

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
