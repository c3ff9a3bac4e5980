#pragma once

#include <QList>
#include <QString>

#include "arrows/traitpattern.h"
#include "numerics/curveview.h"

class ArrowData;
class ArrowHost;
struct ArrowCurve;

// The search for the place on a curve that looks like an arrow end's trait
// points: the curve is resampled at the trait points' own spacing and every
// window of as many points is a candidate pattern.
//
// The compare area "compareStartTrait" (exactly) searches the start curve
// with the start trait points; any other text the end curve with the end ones.
class TraitPatternSearch
{
public:
    // The curve on the grid first key, first key + d, ... up to its last key,
    // each value on the segment that holds it (log10 keys and values where
    // the view's axes are logarithmic). Fewer than two points, or a distance
    // that is not above 0, give no points.
    static NumericPoints resamplingCurveByDotDistance(const CurveView& curve, double dotDistance);
    // The values of that grid alone, with the curve's levels where it has them.
    static QVector<double> resampledValues(const ArrowCurve& curve, double dotDistance);

    // Every window of the resampled curve but the one ending on its last
    // point, in order, each scored. Empty without the curve, trait points or
    // a spacing.
    static QList<TraitPattern> getTraitPatternList_compareToArrowData(const ArrowData& arrowData,
                                                                      const ArrowHost& host,
                                                                      QString compareArea);
    // The best of those windows: the first of the highest score above -1000
    // (a score that is no number never wins); the default pattern when none.
    // Only the winner is built.
    static TraitPattern extractBestPattern_compareToArrowData(const ArrowData& arrowData,
                                                              const ArrowHost& host,
                                                              QString compareArea);
};
