/*
 * Adds the slider's offset to the typed input as fractions of a unit: 1.5 typed with the slider at
 * 250 gives 1.75.
 */
#include "rework/magnifyfactor.h"

#include <QtGlobal>

QString MagnifyFactor::clampedInput(const QString& text)
{
    const double value = qBound(0.1, text.trimmed().toDouble(), 5.0);
    return QString::number(value, 'g', 6);
}

double MagnifyFactor::factor(const QString& input, int slider)
{
    return input.trimmed().toDouble() + slider / sliderDivisor;
}

double MagnifyFactor::yFactor(double factor, bool yLog)
{
    return (yLog && factor <= 0) ? smallestFactor : factor;
}
