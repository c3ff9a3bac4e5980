/*
 * Computes a nudged value by factor or by difference and refuses unusable results.
 */
#include "interaction/datapointrules.h"

#include <cmath>

namespace DataPointRules {

std::optional<double> nudgedValue(double value, double steps, const ValueAxis& axis)
{
    double moved;
    if (axis.factorStep) {
        // Range 1 to 100: 100 steps multiply by 10. Linear 0 to 10: one step adds 0.05.
        const double factor = std::pow(axis.upper / axis.lower, steps / 200.0);
        if (!std::isfinite(factor))
            return std::nullopt;
        moved = value * factor;
    } else {
        moved = value + steps * (axis.upper - axis.lower) / 200.0;
    }
    if (!std::isfinite(moved) || (axis.logScale && !(moved > 0)))
        return std::nullopt;
    return moved;
}

} // namespace DataPointRules
