#pragma once

#include <QString>
#include <optional>

// The arithmetic of the shift panel: what the input and the slider mean and
// how far the main window's shift has to move a curve so that its reference
// point lands on the position they give. Positions on a logarithmic axis are
// base-10 logarithms; the main window's y shift divides by the delta on a
// logarithmic value axis and subtracts it on a linear one.
class ShiftTarget
{
public:
    // What an input of infinity stands for.
    static constexpr double infinityValue = 1000000.0;
    // Slider steps per decade on a logarithmic axis.
    static constexpr double logSliderDivisor = 1000.0;

    // The input as a number: no number counts as 0; infinity becomes
    // infinityValue, or half of it on the panel labelled "inbetween".
    static double inputValue(const QString& text, bool inbetween);
    // The slider's share of the position: whole axis units on a linear axis,
    // a thousandth of a decade per step on a logarithmic one.
    static double sliderOffset(int slider, bool logAxis);
    // The position in plain units: 10^result on a logarithmic axis.
    static double target(double result, bool logAxis);
    // The y delta that brings the current highest value onto the target:
    // current / target on a logarithmic axis, current - target on a linear
    // one. None when it is no finite number, or 0 on a logarithmic axis,
    // where dividing by it would leave no numbers.
    static std::optional<double> yDelta(double current, double target, bool logAxis);
    // The x delta that brings the first key onto the target (key - delta).
    static std::optional<double> xDelta(double currentFirstKey, double target);
    // The highest point's position as the input shows it (log10 on a
    // logarithmic axis).
    static double shownPosition(double plain, bool logAxis);
};
