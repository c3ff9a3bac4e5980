/*
 * Measures a block of peaks from its outer flanks, reading levels and crossings off the curve
 * without changing it. One entry point finds the edge bottoms, derives a half level from them and
 * hands it to the peak-shape code; the other walks outwards from the two given peaks and
 * interpolates where the flanks meet a threshold.
 */
#include "features/mqwblock.h"

#include <algorithm>
#include <cmath>

#include "features/peakfinders.h"
#include "features/peakshape.h"
#include "numerics/curvesampling.h"
#include "numerics/smath.h"

namespace {
inline double mqwLevel(double value, bool yLog)
{
    return yLog ? std::log10(value) : value;
}

inline double mqwCrossing(const CurveView& view, int left, int right, double level)
{
    return SMath::getInterpolation_xPos({view.key(left), view.value(left)},
                                        {view.key(right), view.value(right)}, level, view.xLog,
                                        view.yLog);
}
} // namespace

double MqwBlock::center(const CurveView& view, const NumericPoint& firstPeak,
                        const NumericPoint& lastPeak, double peakThreshold)
{
    // The edge searches return -1 for an empty view, which must not reach view.value() below.
    if (view.count() < 3)
        return std::nan("");
    const int rise = PeakFinders::risingEdgeBottom(view, firstPeak.key, peakThreshold);
    const int fall = PeakFinders::fallingEdgeBottom(view, lastPeak.key, peakThreshold);
    const bool yLog = view.yLog;
    // On a logarithmic axis a peak of 10000 over a bottom of 100 gives (4 + 2) / 2 = 3, so the
    // level handed on is 1000.
    const double half =
        std::max((mqwLevel(firstPeak.value, yLog) + mqwLevel(view.value(rise), yLog)) / 2,
                 (mqwLevel(lastPeak.value, yLog) + mqwLevel(view.value(fall), yLog)) / 2);
    return PeakShape::centerOfThreshold(view, yLog ? std::pow(10.0, half) : half, -1);
}

QVector<double> MqwBlock::bottomPositions(const CurveView& view, double firstPeakKey,
                                          double lastPeakKey, double bottomThreshold)
{
    const int n = view.count();
    if (n < 2)
        return {};
    // The left start is clamped to the last point so the walk can read it; the right start is not,
    // so a peak key beyond the curve ends in the empty result.
    int left = std::min(CurveSampling::firstIndexAtOrRight(view, firstPeakKey), n - 1);
    while (left > 0 && view.value(left) > bottomThreshold)
        --left;
    int right = CurveSampling::firstIndexAtOrRight(view, lastPeakKey);
    while (right < n && view.value(right) > bottomThreshold)
        ++right;
    // A flank that never comes down, or a bottom without the neighbour to
    // interpolate with, gives no position.
    if (right >= n || right == 0 || left + 1 >= n)
        return {};
    return {mqwCrossing(view, left, left + 1, bottomThreshold),
            mqwCrossing(view, right - 1, right, bottomThreshold)};
}
