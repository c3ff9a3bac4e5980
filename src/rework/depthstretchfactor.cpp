/*
 * Replaces the factor only if valid: after 2.0, accept(0.0) returns 2.0.
 */
#include "rework/depthstretchfactor.h"

double DepthStretchFactor::accept(double factor)
{
    if (DepthStretchLimit::isValid(factor))
        m_value = factor;
    return m_value;
}
