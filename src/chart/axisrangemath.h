#pragma once

// Points of an axis range, in the axis's own scale: arithmetic on a linear
// axis, in decimal logarithms on a logarithmic one.
class AxisRangeMath
{
public:
    static double centre(double lower, double upper, bool logScale);
    // The value at fraction `fraction` of the range from its lower end.
    static double atFraction(double lower, double upper, double fraction, bool logScale);
    // Where the value stands in the range, as a fraction from its lower end
    // (the inverse of atFraction).
    static double fractionOf(double lower, double upper, double value, bool logScale);
    // The range grown, at its upper end, its lower end or both, so that a
    // mark at `value` reaching `above` pixels over it and `below` pixels
    // under it lies inside an axis `length` pixels long. The range as it is
    // when the mark lies inside already, and when it cannot: a mark as tall
    // as the axis, or at no value a log axis has.
    static void growToHold(double* lower, double* upper, bool logScale, double value,
                           double above, double below, double length);
};
