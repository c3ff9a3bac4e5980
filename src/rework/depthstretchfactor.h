#pragma once

#include "rework/depthstretchlimit.h"

// The depth stretch in force in a panel: a factor that DepthStretchLimit
// refuses (below 0.001, or no finite number) leaves the last valid one.
class DepthStretchFactor
{
public:
    explicit DepthStretchFactor(double start = 1.0) : m_value(start) {}

    // Takes the factor when it is valid; returns the factor in force.
    double accept(double factor);
    double value() const { return m_value; }

private:
    double m_value;
};
