#pragma once

#include <QString>

// The number of the constant panel: the typed base value plus the slider's
// offset in steps of 1 / resolution.
class ConstantValue
{
public:
    // input + slider / resolution; an input that is no number counts as 0.
    static double value(const QString& input, int slider, double resolution);
    // Resolutions are finite and above 0: any other would divide by nothing.
    static bool isValidResolution(double resolution);
};
