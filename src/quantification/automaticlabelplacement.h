#pragma once

#include <QString>
#include <QVector>

#include "numerics/curveview.h"
#include "numerics/numericpoint.h"

// Where "Create" puts the average-rectangle labels of the quantitative
// analysis: point by point the Mtx curve that dominates the sample (its
// value scaled by its maximum, as a share of all scaled values, above the
// threshold), runs of equal verdict, and inside a run of one Mtx curve one
// stretch per concentration level of that curve (split where its slope, in
// decimal logarithms on a logarithmic axis, exceeds 0.003 per key unit).
class AutomaticLabelPlacement
{
public:
    // One stretch: first key with the larger end value, last key with the
    // smaller one.
    struct BoxInterval
    {
        NumericPoint topLeftPoint;
        NumericPoint bottomRightPoint;
    };

    // A run of point indices [begin, end] of one verdict: the index of the
    // dominant Mtx curve, or -1 for "Hybrid Area".
    struct Run
    {
        int begin = 0;
        int end = 0;
        int mtxIndex = -1;
    };

    // A label to make: its corners and its Mtx curve (-1: "Hybrid Area").
    struct PlannedLabel
    {
        NumericPoint topLeftPoint;
        NumericPoint bottomRightPoint;
        int mtxIndex = -1;
    };

    // The threshold field's text as a number: 0 when empty or no number.
    static double thresholdOf(const QString& text);

    // Per point index (up to the shortest curve) the first Mtx curve, in
    // list order, whose share is strictly above the threshold; -1 when none.
    static QVector<int> areaTypes(const QVector<CurveView>& mtxCurves, double threshold);

    // The runs of equal area type. The last run ends at the last index; a
    // change at the very last index forms no run of its own. Fewer than two
    // indices give no run.
    static QVector<Run> runs(const QVector<int>& areaTypes);

    // The point of smallest (largest) key among the curves' points at the
    // index; the earliest curve wins a tie. Curves too short for the index
    // take no part; none left gives key and value +infinity (-infinity).
    static NumericPoint minKeyPoint(const QVector<CurveView>& curves, int index);
    static NumericPoint maxKeyPoint(const QVector<CurveView>& curves, int index);

    // The concentration levels of the curve between the two points (keys
    // inclusive): never empty; an empty curve, or one without a step in the
    // range, gives the range itself. Scans only the range (keys ascending).
    // The curve's yLog says whether its value axis is logarithmic.
    static QVector<BoxInterval> extractConcentrationLevelList(NumericPoint leftPoint,
                                                              NumericPoint rightPoint,
                                                              const CurveView& curve);

    // All labels of "Create", in order. The Mtx curves and the element curve
    // must have the same number of points (the window checks that first).
    static QVector<PlannedLabel> planLabels(const QVector<CurveView>& mtxCurves,
                                            const CurveView& element, double threshold);
};
