#pragma once

// The amount the value movers take to bring a level onto another: they
// divide by it on a logarithmic value axis (so it is the ratio of the
// levels) and subtract it on a linear one (so it is their difference). A
// curve matched onto itself thus stays as it is on both.
inline double levelShift(double srcLevel, double desLevel, bool logAxis)
{
    return logAxis ? srcLevel / desLevel : srcLevel - desLevel;
}
