/*
 * Works out per-point mixtures of several curves in plain passes over the views, keeping no state
 * between calls. The first curve's keys alone decide which point indices count, and the other
 * curves are then read at the same index. Both hybrid functions order the two edges first and stop
 * at the common count, so no curve is read past its end.
 */
#include "labels/avgrectanglemtxmath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/curvesampling.h"

namespace {

// The number of point indices every curve has.
int mtxCommonCount(const QVector<CurveView>& curves)
{
    // The guard keeps first() from being called on an empty list; a count of 0 then makes both
    // hybrid functions return empty results.
    int count = curves.isEmpty() ? 0 : curves.first().count();
    for (const CurveView& curve : curves)
        count = std::min(count, curve.count());
    return count;
}

} // namespace

double AvgRectangleMtxMath::spanAverage(const CurveView& curve, double edgeA, double edgeB)
{
    return CurveSampling::averageBetween(curve, std::min(edgeA, edgeB), std::max(edgeA, edgeB));
}

QList<QList<double>> AvgRectangleMtxMath::hybridRatios(const QVector<CurveView>& curves,
                                                       double edgeA, double edgeB)
{
    QList<QList<double>> ratios;
    const double left = std::min(edgeA, edgeB);
    const double right = std::max(edgeA, edgeB);
    const int count = mtxCommonCount(curves);
    for (int i = 0; i < count; ++i) {
        const double key = curves.first().key(i);
        // Written as a negated range test, so a NaN key is skipped too.
        if (!(left <= key && key <= right))
            continue;
        double sum = 0;
        for (const CurveView& curve : curves)
            sum += curve.value(i);
        // Shares follow the order of the curves: values 30 and 10 sum to 40 and give 0.75 and
        // 0.25.
        QList<double> shares;
        shares.reserve(curves.size());
        for (const CurveView& curve : curves)
            shares.append(curve.value(i) / sum);
        ratios.append(shares);
    }
    return ratios;
}

AvgRectangleMtxMath::HybridValues
AvgRectangleMtxMath::hybridValues(const QVector<CurveView>& curves, const QList<double>& srs,
                                  const QList<double>& rsfs, double edgeA, double edgeB)
{
    HybridValues result;
    const double left = std::min(edgeA, edgeB);
    const double right = std::max(edgeA, edgeB);
    const int count = mtxCommonCount(curves);
    // Must come before the maxima are seeded, because value(0) needs a point in each curve.
    if (count == 0)
        return result;
    const int curveCount = curves.size();
    QVector<double> maxima(curveCount);
    for (int j = 0; j < curveCount; ++j)
        maxima[j] = curves[j].value(0);
    const auto inSpan = [&](int i) {
        const double key = curves.first().key(i);
        return left <= key && key <= right;
    };
    for (int i = 0; i < count; ++i)
        if (inSpan(i))
            for (int j = 0; j < curveCount; ++j)
                maxima[j] = std::max(maxima[j], curves[j].value(i));
    // Reused for each point; every entry is overwritten before it is read.
    QVector<double> scaled(curveCount);
    for (int i = 0; i < count; ++i) {
        if (!inSpan(i))
            continue;
        double sum = 0;
        for (int j = 0; j < curveCount; ++j) {
            scaled[j] = curves[j].value(i) / maxima[j];
            sum += scaled[j];
        }
        double average = 0, sr = 0, rsf = 0;
        for (int j = 0; j < curveCount; ++j) {
            // With values 50 and 10 and maxima 100 and 10, the scaled values are 0.5 and 1, the
            // weights 1/3 and 2/3, and the average about 23.3.
            const double weight = scaled[j] / sum;
            average += weight * curves[j].value(i);
            // value(j) yields 0 for an index past the end of the list, so a short list adds
            // nothing for that curve.
            sr += weight * srs.value(j);
            rsf += weight * rsfs.value(j);
        }
        result.averages.append(average);
        result.srs.append(sr);
        result.rsfs.append(rsf);
    }
    return result;
}
