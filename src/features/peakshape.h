#pragma once

#include <QString>
#include <QVector>

#include "features/peakfinders.h"

// Feature points that follow from the shape of one profile: the centre and
// the bounds of a region above a level, the centre of a peak at half height,
// the centres of pot holes and the bottom of a quantum well. Crossings of a
// level are interpolated in log10 of the values on a logarithmic value axis
// and in log10 of the keys on a logarithmic key axis (the view's flags).
//
// The level scans look at the pairs of neighbouring points whose right point
// runs from the second to the second-to-last point. A pair rises through a
// level t when left <= t < right and falls through it when left >= t > right.
class PeakShape
{
public:
    explicit PeakShape(const AlignmentTuning& tuning) : m_finders(tuning) {}

    // Not-found answers of centerAtHalfHeightByValleys, by cause.
    enum ValleyFailure {
        NoRightValley = -2,
        NoLeftValley = -3,
        NoWideRightValley = -4,
        NoWideLeftValley = -5,
        // The point lies below both valleys, or level with one and not above
        // the other: no half level is defined.
        NoHalfLevel = -6
    };

    // The centre of the peakIndex-th region above the level (counted from
    // 0): the mean of its rising and falling crossings. -1 takes the first
    // rising and the last falling crossing (the whole block above the level),
    // below -1 the first of each. NaN when a side has no crossing.
    static double centerOfThreshold(const CurveView& view, double threshold, int peakIndex = -1);
    // The centre of the region above the level that holds the point; the
    // point's key when the level lies above it or the centre is no number.
    static double centerOfThreshold(const CurveView& view, double threshold,
                                    const NumericPoint& peakPoint);
    // [left, right] keys of a region above the level, as the index form of
    // the centre but skipping pairs whose right point lies below depth 20; a
    // side without a crossing gives the curve's first or last key.
    // [-1, -1] for two points or fewer.
    static QVector<double> boundaryOfThreshold(const CurveView& view, double threshold,
                                               int peakIndex = -1);
    // The centre at half height of the peakIndex-th peak above the
    // threshold, the half level halfway between the peak and the higher of
    // its edge bottoms; 0 when there is no such peak.
    double centerAtHalfHeight(const CurveView& view, const QString& name, double peakThreshold,
                              int peakIndex = 0, double peakGap = 300) const;
    // The centre at half height between the valleys beside the point (the
    // wider valley test on dense curves); a ValleyFailure when not found.
    double centerAtHalfHeightByValleys(const CurveView& view, const NumericPoint& peakPoint) const;

    // The centre of the first pot hole from the right (rims are steps of
    // more than 1e6 in value); rims not found count as key 0.
    static double potHoleCenterFromRight(const CurveView& view);
    // The centres of the holes of [400, 4000] whose rims are steps above
    // the gallium tolerance, from left to right; none when the tolerance is
    // below 0.005 decades.
    static QVector<double> allPotHoleCentersFromLeft(const CurveView& view);

    // The falling-edge bottom (at the low threshold) of the first peak above
    // the high threshold; -1 when there is no such peak.
    int quantumWellBottom(const CurveView& view, const QString& name, double highThreshold,
                          double lowThreshold) const;

    const PeakFinders& finders() const { return m_finders; }

private:
    PeakFinders m_finders;
};
