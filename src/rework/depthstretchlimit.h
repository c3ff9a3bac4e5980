#pragma once

#include <cmath>

// A factor that stretches depths must be a finite number of at least 0.001:
// 0 folds a curve onto one depth, a negative factor turns it round and
// infinity leaves no numbers. The panels refuse any other factor and keep
// the last valid one.
namespace DepthStretchLimit {
constexpr double smallest = 0.001;

inline bool isValid(double factor)
{
    return std::isfinite(factor) && factor >= smallest;
}
} // namespace DepthStretchLimit
