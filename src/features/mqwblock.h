#pragma once

#include <QVector>

#include "numerics/curveview.h"
#include "numerics/numericpoint.h"

// Feature points of the block of peaks that a multi-quantum-well structure
// leaves on an indium profile, given the block's first and last peak (the
// caller finds and checks the peaks). Levels average as log10 of the values
// on a logarithmic value axis; crossings interpolate as the view's flags say.
class MqwBlock
{
public:
    // The centre between the first rising and the last falling crossing of
    // the block's half level: the higher of the levels halfway between the
    // first peak and its rising-edge bottom and between the last peak and
    // its falling-edge bottom (edge bottoms at the peak threshold). NaN when
    // a side has no crossing.
    static double center(const CurveView& view, const NumericPoint& firstPeak,
                         const NumericPoint& lastPeak, double peakThreshold);

    // [left, right]: where the block's outer flanks come down to the bottom
    // threshold. The left walk starts at the first point at or right of the
    // first peak and goes left to the first point at or below the threshold
    // (the curve's first point ends it) and interpolates towards its right
    // neighbour; the right walk starts at the first point at or right of the
    // last peak, goes right and interpolates from its left neighbour. Empty
    // when the right flank never comes down to the threshold or a neighbour
    // is missing.
    static QVector<double> bottomPositions(const CurveView& view, double firstPeakKey,
                                           double lastPeakKey, double bottomThreshold);
};
