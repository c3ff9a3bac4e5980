#pragma once

#include <QList>
#include <QString>
#include <QVector>
#include <algorithm>

#include "numerics/curveview.h"
#include "numerics/pointspan.h"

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

    // The conversion of one Calculate: which of the element's points each
    // label converts is found once, then every curve is written in one
    // pass per label straight into storage of its final size. Points after
    // the last label's arrow end are not converted; a group curve shorter
    // than the element stops where it ends. Keys may repeat (a rate of 0):
    // setting the points with one point per key, the later winning, gives
    // the curves. The views must outlive the conversion.
    class Conversion
    {
    public:
        Conversion(const CurveView& element, const QVector<LabelValues>& labels);

        // The number of points the element's result curve gets.
        int elementCount() const { return m_converted; }
        // The number of points a group curve's result gets.
        int groupCount(const CurveView& curve) const
        {
            return std::min(m_converted, curve.count());
        }
        // Writes elementCount() points into room for them, and says whether
        // their keys rise strictly (false also for a key that is no
        // number): such points need no sorting, and no look to know it.
        bool writeElement(const PointSpan& out) const;
        // Writes groupCount(curve) points of the group curve, the same way.
        bool writeGroup(const CurveView& curve, const PointSpan& out) const;

    private:
        // The element's indices [begin, end) that a label converts.
        struct Span
        {
            int begin;
            int end;
            int label;
        };
        template <bool ElementValues>
        bool write(const CurveView& curve, int count, const PointSpan& out) const;

        CurveView m_element;
        QVector<LabelValues> m_labels;
        QVector<Span> m_spans;
        int m_converted = 0;
    };

    // The conversion into plain vectors.
    static Result calculate(const CurveView& element, const QVector<CurveView>& group,
                            const QVector<LabelValues>& labels);
};
