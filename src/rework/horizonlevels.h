#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "numerics/curveview.h"

// The level lines of the average-horizon cross-point rework: one per curve,
// at the curve's mean value, spanning the middle half of the visible depth
// range; the depths where each curve crosses its level inside its line's
// span; and whether the two lists of crossings can align the rework curve's
// group onto the reference.
class HorizonLevels
{
public:
    struct LevelLine
    {
        double centre = 0.0; // where the label's rectangle stands
        double left = 0.0;   // the two-way arrow's ends: the span of the crossings
        double right = 0.0;
        double level = 0.0; // the mean of all the curve's points (no number without points)
    };
    static LevelLine levelLine(double visibleLower, double visibleUpper, const CurveView& curve);

    // In increasing depth: one interpolated depth per pair of neighbouring
    // points whose right point lies in [left, right] and whose values lie
    // strictly on opposite sides of the level (in log10 of the values on a
    // logarithmic value axis).
    static QList<double> crossings(const CurveView& curve, double level, double left, double right);

    enum class Check {
        Alignable,
        CountMismatch,
        // The same counts, but a stretch between neighbouring crossings
        // (counted from depth 0, where the alignment starts) would be no
        // finite number above 0: nothing may move.
        NotAlignable,
    };
    static Check check(const QList<double>& reworkCrossings,
                       const QList<double>& referenceCrossings);
    // "counts mis-match", "reworkCurve count: " n and "referenceCurve
    // count: " m on three lines; none when the counts agree.
    static std::optional<QString> countMismatchMessage(int reworkCount, int referenceCount);
};
