/*
 * Works out one factor for a linear and one for a logarithmic value axis; they differ only when
 * low is 0.
 */
#include "rework/aubackgroundscale.h"

#include <cmath>

std::optional<AuBackgroundScale> AuBackgroundScale::make(double c, double h, double low, bool yLog)
{
    AuBackgroundScale scale;
    if (low != 0) {
        // On a linear axis c = 30, h = 20 and low = 10 give 20 / 10 = 2.
        const double factor =
            yLog ? (std::log10(c) - std::log10(low)) / (std::log10(h) - std::log10(low))
                 : (c - low) / (h - low);
        scale.power = factor;
        scale.magnify = factor;
    } else {
        scale.magnify = c / h;
        scale.power = std::log10(c) / std::log10(h);
    }
    // Only the factor for the axis in use decides: low = 0, c = 5, h = 1 makes power infinite, yet
    // magnify = 5 passes on a linear axis.
    const double used = yLog ? scale.power : scale.magnify;
    if (!std::isfinite(used) || !(used > 0))
        return std::nullopt;
    return scale;
}
