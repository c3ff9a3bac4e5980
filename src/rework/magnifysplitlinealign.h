#pragma once

#include <QVector>
#include <optional>

#include "numerics/numericpoint.h"

// The Align of the magnify split-line panel (the interface align rework):
// the curves of the rework curve's group are stretched from the split line
// on, each about its own first point at or right of the line, by the factor
// that brings the last point of the group's longest curve back onto the end
// line drawn when the panel opened.
class MagnifySplitLineAlign
{
public:
    // (endLine - e) / (last - e), e being the first key at or right of the
    // split line of the longest curve and last its last key. None when that
    // is no valid depth stretch: e on the last point, or the end line at or
    // left of e (the stretch would fold or turn the curve round).
    static std::optional<double> factor(double endLine, double firstRightKey, double lastKey);

    // The Align on the group's points (each curve in ascending key order):
    // returns the factor used; none, with every curve unchanged, when the
    // group is empty, the longest curve has no point at or right of the
    // split line, or the factor is refused.
    static std::optional<double> align(QVector<NumericPoints>& group, double splitLine,
                                       double endLine);
};
