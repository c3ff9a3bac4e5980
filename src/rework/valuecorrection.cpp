/*
 * Checks whether a factor can divide values, and holds the refusal message.
 */
#include "rework/valuecorrection.h"

#include <cmath>

const QString ValueCorrection::notFiniteMessage =
    QStringLiteral("factor is not a finite number; nothing changed");

bool ValueCorrection::isUsableDivisor(double factor)
{
    return std::isfinite(factor) && factor != 0;
}
