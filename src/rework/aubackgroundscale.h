#pragma once

#include <optional>

// The y scale of the a.u. align panel's Adjust Background: the factors that
// bring the value c of the cut point back onto the level h while the
// curve's lowest value low keeps its place. About the lowest value they are
// (c - low) / (h - low), in decades on a logarithmic value axis; a lowest
// value of 0 takes c / h and log10 c / log10 h. None when a factor would be
// no finite positive number (h on the lowest value, c on it, or a level of
// no counts), since the scale would then flatten or overturn the curve.
struct AuBackgroundScale
{
    double power = 1.0;
    double magnify = 1.0;

    static std::optional<AuBackgroundScale> make(double c, double h, double low, bool yLog);
};
