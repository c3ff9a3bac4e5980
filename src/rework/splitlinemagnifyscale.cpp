/*
 * Keeps a base and a running total: lineSet() makes the total the new base, magnified() sets the
 * total to factor times base, and slidersForScale() turns a wanted total back into slider steps.
 */
#include "rework/splitlinemagnifyscale.h"

#include <algorithm>
#include <cmath>

#include "rework/depthstretchlimit.h"

namespace {
int magnifySliderSteps(double factor)
{
    // Truncated, but a step count that misses a whole number only by the
    // rounding of the division (1.2 / 1 - 1 is 0.19999...) is that number.
    const double exact = (factor - 1.0) * SplitLineMagnifyScale::sliderDivisor;
    const double nearest = std::round(exact);
    const double steps = std::abs(exact - nearest) < 1e-6 ? nearest : std::trunc(exact);
    // Step 0 is factor 1. A factor of 3 would need 2000 steps and is held at 1000, which is factor
    // 2.
    return int(std::clamp(steps, double(SplitLineMagnifyScale::sliderMinimum),
                          double(SplitLineMagnifyScale::sliderMaximum)));
}
} // namespace

QString SplitLineMagnifyScale::scaleText(double scale)
{
    return QString::number(scale, 'g', 4);
}

bool SplitLineMagnifyScale::lineSet(bool lineInCurve)
{
    if (!lineInCurve)
        return false;
    m_scaleValue = m_accumulatedScale;
    return true;
}

std::optional<double> SplitLineMagnifyScale::magnified(double magnifyValue, bool lineInCurve)
{
    if (!lineInCurve)
        return std::nullopt;
    // The mark is used up by this one call, so the next magnification counts again.
    if (m_lineOutsideAtPress) {
        m_lineOutsideAtPress = false;
        return std::nullopt;
    }
    // The base is multiplied, not the previous total: with base 1.2, factors 1.5 and then 2 give
    // 1.8 and 2.4.
    const double total = magnifyValue * m_scaleValue;
    if (!DepthStretchLimit::isValid(magnifyValue) || !DepthStretchLimit::isValid(total))
        return std::nullopt;
    m_accumulatedScale = total;
    return total;
}

std::optional<SplitLineMagnifyScale::SliderSteps>
SplitLineMagnifyScale::slidersForScale(double absoluteScale) const
{
    if (!DepthStretchLimit::isValid(absoluteScale))
        return std::nullopt;
    SliderSteps steps;
    if (m_scaleValue != 1.0)
        steps.toOpeningScale = magnifySliderSteps(1.0 / m_scaleValue);
    steps.toScale = magnifySliderSteps(absoluteScale / m_scaleValue);
    return steps;
}
