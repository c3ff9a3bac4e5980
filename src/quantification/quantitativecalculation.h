#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include "numerics/curveview.h"

// "Calculate" of the quantitative analysis on plain curve views: the element
// curve's keys become the running sum of sputter rate times key step, its
// values value / Mtx average * RSF, with the rate, factor and average of the
// label whose arrow holds the point; the curves grouped with the Mtx curves
// get the same key conversion with their values kept.
class QuantitativeCalculation
{
public:
    // A label's edges: its two-way arrow's ends and its rectangle's left
    // (top-left) and right (bottom-right) keys, as the label holds them.
    struct LabelEdges
    {
        double arrowStart = 0.0;
        double arrowEnd = 0.0;
        double rectLeft = 0.0;
        double rectRight = 0.0;
    };

    // What one label applies to its points. A single label (exactly one
    // checked Mtx curve) applies sr, rsf and average to every point; a hybrid
    // one applies entry k (mod the lists' length) of its lists to its k-th point.
    struct LabelValues
    {
        double arrowEnd = 0.0; // the larger key of its arrow
        bool single = true;
        double sr = 1.0;
        double rsf = 1.0;
        double average = 0.0;
        QList<double> srList;
        QList<double> rsfList;
        QList<double> averageList;
    };

    struct CurvePoints
    {
        QVector<double> keys;
        QVector<double> values;
    };

    struct Result
    {
        CurvePoints element;        // the "Quan_" curve of the element
        QVector<CurvePoints> group; // one per curve of the group list, in its order
    };

    // Label a comes before label b when b's arrow centre is strictly greater.
    static bool lessThanByArrowCenter(const LabelEdges& a, const LabelEdges& b);

    // Moves label edges that fall strictly between the smallest and the
    // largest key of one point index of the curves (the Mtx curves, the
    // element curve last) out to that index's smallest (left edges) or
    // largest (right edges) key. The labels must be sorted by
    // lessThanByArrowCenter; the walk stops where the shortest curve ends.
    static QVector<LabelEdges> alignToDataPoints(const QVector<CurveView>& curves,
                                                 QVector<LabelEdges> labels);

    // The index i > 0 of the first sorted label whose arrow starts before the
    // arrow of label i - 1 ends (touching is no overlap); -1 when none.
    static int firstOverlap(const QVector<LabelEdges>& sortedLabels);

    // The index of the first hybrid label whose lists are empty (it has no
    // rate, factor or average to apply); -1 when none.
    static int firstEmptyHybrid(const QVector<LabelValues>& labels);
    // The warning for such a label, naming its arrow's keys.
    static QString emptyHybridMessage(const LabelEdges& label);

    // The conversion. Points after the last label's arrow end are not
    // converted; a group curve shorter than the element stops where it ends.
    // Keys may repeat (a rate of 0): setting the points with one point per
    // key, the later winning, gives the curves.
    static Result calculate(const CurveView& element, const QVector<CurveView>& group,
                            const QVector<LabelValues>& labels);
};
