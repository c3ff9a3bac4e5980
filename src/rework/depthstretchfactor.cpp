#include "rework/depthstretchfactor.h"

#include <cmath>

bool DepthStretchFactor::isValid(double factor)
{
    return std::isfinite(factor) && factor >= smallest;
}

double DepthStretchFactor::accept(double factor)
{
    if (isValid(factor))
        m_value = factor;
    return m_value;
}
