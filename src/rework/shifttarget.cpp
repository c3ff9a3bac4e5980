/*
 * Turns the panel's text and slider step into a position and a position into a shift delta. The
 * functions keep no state and need no chart.
 */
#include "rework/shifttarget.h"

#include <cmath>

double ShiftTarget::inputValue(const QString& text, bool inbetween)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(value))
        return 0.0;
    // Infinity on the "inbetween" panel gives 500000.
    if (std::isinf(value))
        return inbetween ? infinityValue / 2 : infinityValue;
    return value;
}

double ShiftTarget::sliderOffset(int slider, bool logAxis)
{
    return logAxis ? slider / logSliderDivisor : double(slider);
}

double ShiftTarget::target(double result, bool logAxis)
{
    return logAxis ? std::pow(10.0, result) : result;
}

std::optional<double> ShiftTarget::yDelta(double current, double target, bool logAxis)
{
    // On a logarithmic axis, 1e6 with target 2e6 gives 0.5, and 1e6 / 0.5 is 2e6.
    const double delta = logAxis ? current / target : current - target;
    if (!std::isfinite(delta) || (logAxis && delta == 0))
        return std::nullopt;
    return delta;
}

std::optional<double> ShiftTarget::xDelta(double currentFirstKey, double target)
{
    const double delta = currentFirstKey - target;
    if (!std::isfinite(delta))
        return std::nullopt;
    return delta;
}

double ShiftTarget::shownPosition(double plain, bool logAxis)
{
    // The inverse of target(): 1000 is shown as 3.
    return logAxis ? std::log10(plain) : plain;
}
