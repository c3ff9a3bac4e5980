/*
 * Adds the slider's offset in floating point: input "2", slider 50, resolution 100 give 2.5.
 */
#include "rework/constantvalue.h"

#include <cmath>

double ConstantValue::value(const QString& input, int slider, double resolution)
{
    return input.trimmed().toDouble() + slider / resolution;
}

bool ConstantValue::isValidResolution(double resolution)
{
    return std::isfinite(resolution) && resolution > 0;
}
