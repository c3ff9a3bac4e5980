#pragma once

#include <QString>

// Corrections of values by a factor (a shift divides by it on a logarithmic
// axis, a scale divides by it): a factor of 0 or one that is no finite
// number would leave values that are no numbers, so such a correction
// changes nothing and the user is told so.
class ValueCorrection
{
public:
    static const QString notFiniteMessage;

    // A finite factor other than 0.
    static bool isUsableDivisor(double factor);
};
