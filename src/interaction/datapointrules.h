#pragma once

#include <optional>

// The value nudge of the data-point editor: one step is 1/200 of the visible
// value range, or of its decades where the step is a factor.
namespace DataPointRules {

// The value axis of the edited point: its visible range and scale, and
// whether the step is a factor (a logarithmic axis, and always on Y2).
struct ValueAxis
{
    double lower = 0;
    double upper = 0;
    bool logScale = false;
    bool factorStep = false;
};

// The value moved by the given number of steps; nothing when the factor or
// the new value is no finite number, or the new value is not positive on a
// logarithmic axis.
std::optional<double> nudgedValue(double value, double steps, const ValueAxis& axis);

} // namespace DataPointRules
