#pragma once

#include <QString>

// The arithmetic of the magnify panel: the input's range, the factor of the
// input and the slider, and the factor each axis takes.
class MagnifyFactor
{
public:
    // Slider steps per unit of factor.
    static constexpr double sliderDivisor = 1000.0;
    // The smallest stretch of depths, and the y factor that stands for a
    // factor of 0 or less on a logarithmic value axis.
    static constexpr double smallestFactor = 0.001;

    // The input limited to [0.1, 5] and written back ('g', 6 digits); text
    // that is no number counts as 0 and becomes 0.1.
    static QString clampedInput(const QString& text);
    // input + slider / sliderDivisor; an input that is no number counts as 0.
    static double factor(const QString& input, int slider);
    // The power the values take: on a logarithmic Y1 axis a factor of 0 or
    // less becomes smallestFactor; a linear axis takes the factor as it is.
    static double yFactor(double factor, bool yLog);
};
