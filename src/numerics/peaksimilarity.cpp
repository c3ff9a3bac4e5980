/*
 * Scores how alike two peaks are from the slopes around them. ofCurves() brings both curves to a
 * like density and differentiates them, aroundPeaks() cuts a window of values around each peak,
 * and similarity() compares the windows entry by entry. A result of -1 is both the lowest score
 * and the sign of a refused comparison.
 */
#include "numerics/peaksimilarity.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "numerics/curvesampling.h"
#include "numerics/derivedcurves.h"
#include "platform/debugchannel.h"

double PeakSimilarity::positionWeight(double position1, double position2)
{
    // The result grows with distance: 1 for equal positions, about 2.718 for positions 20 apart.
    return std::pow(2.71828182846, 0.05 * std::abs(position1 - position2));
}

QList<double> PeakSimilarity::windowValues(const QVector<double>& values, int centre, int window)
{
    const int n = values.size();
    if (centre < 0 || centre >= n)
        return {};
    // Values 5, 6, 7, 8 with centre 1 and window 2 give 5, 5, 6, 7, 8. Repeating the end values
    // keeps the length at 2 * window + 1, so windows cut near an end still pair up offset by
    // offset.
    QList<double> list;
    for (int k = 1; k <= window; ++k)
        list.append(values[std::max(centre - k, 0)]);
    list.append(values[centre]);
    for (int k = 1; k <= window; ++k)
        list.append(values[std::min(centre + k, n - 1)]);
    return list;
}

double PeakSimilarity::similarity(const QList<double>& list1, const QList<double>& list2)
{
    if (list1.size() != list2.size()) {
        qCDebug(lcTrace) << "KPeak::similarityBetween derivativeValueList1.count() != "
                    "derivativeValueList2.count())";
        return -1.0;
    }
    if (list1.isEmpty())
        return -1.0;
    // |a - b| is at most twice the larger magnitude, so each term lies in 0 .. 1: 1 and 3 give 1 -
    // 2 / 6 = 0.67, while 2 and -2 give 0. The last line stretches the mean to -1 .. 1.
    double sum = 0.0;
    for (int i = 0; i < list1.size(); ++i) {
        const double a = list1[i], b = list2[i];
        // Two zeros are as alike as two equal values (the quotient would be 0 / 0).
        if (a == b)
            sum += 1.0;
        else
            sum += 1.0 - std::abs(a - b) / (2.0 * std::max(std::abs(a), std::abs(b)));
    }
    return 2.0 * sum / list1.size() - 1.0;
}

bool PeakSimilarity::liesOn(const NumericPoints& curve, double position)
{
    return !curve.isEmpty() && position >= 0.0 && position <= curve.constLast().key;
}

double PeakSimilarity::aroundPeaks(const QVector<double>& derivative1, const QVector<double>& keys1,
                                   double position1, const QVector<double>& derivative2,
                                   const QVector<double>& keys2, double position2, int window)
{
    const QList<double> list1 =
        windowValues(derivative1, CurveSampling::nearestIndex(keys1, position1), window);
    const QList<double> list2 =
        windowValues(derivative2, CurveSampling::nearestIndex(keys2, position2), window);
    if (list1.isEmpty() || list2.isEmpty())
        return -1.0;
    return similarity(list1, list2);
}

double PeakSimilarity::ofCurves(const NumericPoints& curve1, double position1,
                                const NumericPoints& curve2, double position2, int window,
                                bool logMode)
{
    // This also turns away empty curves, whose first and last points are read just below.
    if (!liesOn(curve1, position1) || !liesOn(curve2, position2))
        return -1.0;
    const auto span = [](const NumericPoints& c) { return c.constLast().key - c.constFirst().key; };
    const DerivedCurves::DensityMatch match =
        DerivedCurves::densityMatch(curve1.size(), span(curve1), curve2.size(), span(curve2));
    NumericPoints one = curve1, two = curve2;
    if (match.resample != 0) {
        NumericPoints& denser = match.resample == 1 ? one : two;
        if (const std::optional<NumericPoints> resampled =
                DerivedCurves::splineResample(denser, match.count, logMode))
            denser = *resampled;
    }
    // The keys come from the curves after resampling, so that an index found in them fits the
    // derivative beside them.
    return aroundPeaks(DerivedCurves::derivative(one, 1), keysOf(one), position1,
                       DerivedCurves::derivative(two, 1), keysOf(two), position2, window);
}
