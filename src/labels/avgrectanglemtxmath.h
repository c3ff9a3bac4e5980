#pragma once

#include <QList>
#include <QVector>

#include "numerics/curveview.h"

// The Mtx values of an average-rectangle label, on plain curve views: the
// mean of one Mtx curve inside the rectangle, and the per-point shares and
// weighted values of several Mtx curves inside the two-way arrow. Curves are
// paired by point index, not by key, and every walk stops where the shortest
// curve ends. A span is the keys between its two edges, both included,
// whichever edge is the larger.
class AvgRectangleMtxMath
{
public:
    // The mean value of the curve's points whose keys lie in the span; no
    // number when none does.
    static double spanAverage(const CurveView& curve, double edgeA, double edgeB);

    // For every point of the first curve whose key lies in the span, the
    // share of each curve's value in the sum of the values at that point
    // index. Empty without curves.
    static QList<QList<double>> hybridRatios(const QVector<CurveView>& curves, double edgeA,
                                             double edgeB);

    // The weighted values per point of the span: each curve's value scaled by
    // its largest value (its first one and those in the span) gives its
    // weight at the point; the lists hold the weighted sums of the values, of
    // the curves' sputter rates and of their RSFs. Empty without curves.
    struct HybridValues
    {
        QList<double> averages;
        QList<double> srs;
        QList<double> rsfs;
    };
    static HybridValues hybridValues(const QVector<CurveView>& curves, const QList<double>& srs,
                                     const QList<double>& rsfs, double edgeA, double edgeB);
};
