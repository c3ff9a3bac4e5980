#pragma once

#include <QString>

#include "numerics/curveview.h"
#include "numerics/numericpoint.h"

// The replace-and-merge rework: the result takes the rework curve left of
// the split line and the reference curve from the line on. It is built
// under base + "-TEMP" and renamed base + "-MERGED" when the window ends;
// the two curves themselves stay as they are. A line outside either curve's
// depth range runs the whole-curve replace-and-merge instead.
class ReplaceMerge
{
public:
    // The curve base: the name cut at its last grave accent (when there is
    // one) and then at its last "-" ("C-12" gives "C").
    static QString baseName(const QString& curveName);
    static QString tempCurveName(const QString& reworkCurveName);
    static QString mergedCurveName(const QString& reworkCurveName);

    // The line lies within the depth range of both curves (ends included).
    static bool isSplitMerge(const CurveView& rework, const CurveView& reference, double line);
    // The rework curve's points left of the line, then the reference curve's
    // points at and right of it: where a split at the line cuts each curve
    // (its right piece starts at the first point at or right of the line).
    static NumericPoints splice(const CurveView& rework, const CurveView& reference, double line);
};
