#include "quantification/rsfcalibration.h"

#include <limits>

#include "numerics/curvesampling.h"

namespace RsfCalibration {

double number(const QString& text)
{
    return text.toDouble();
}

QString text(double value)
{
    return QString::number(value, 'g', 6);
}

double rsf(double concentration, double referenceMean, double elementMean)
{
    return concentration * referenceMean / elementMean;
}

namespace {

// The sum of the n values from `first` on, in pairs of halves down to
// blocks of at most 128 that are summed in eight interleaved running sums:
// the order numpy sums an array in, with far smaller rounding errors than
// one running sum and without its wait on each addition.
double pairwiseSum(const CurveView& curve, int first, int n)
{
    if (n < 8) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += curve.value(first + i);
        return sum;
    }
    if (n <= 128) {
        double r[8];
        for (int j = 0; j < 8; ++j)
            r[j] = curve.value(first + j);
        int i = 8;
        for (; i < n - n % 8; i += 8)
            for (int j = 0; j < 8; ++j)
                r[j] += curve.value(first + i + j);
        double sum = ((r[0] + r[1]) + (r[2] + r[3])) + ((r[4] + r[5]) + (r[6] + r[7]));
        for (; i < n; ++i)
            sum += curve.value(first + i);
        return sum;
    }
    int half = n / 2;
    half -= half % 8;
    return pairwiseSum(curve, first, half) + pairwiseSum(curve, first + half, n - half);
}

} // namespace

double meanBetween(const CurveView& curve, double left, double right)
{
    const int first = CurveSampling::firstIndexAtOrRight(curve, left);
    const int end = CurveSampling::firstIndexRightOf(curve, right);
    if (end <= first)
        return std::numeric_limits<double>::quiet_NaN();
    return (0.0 + pairwiseSum(curve, first, end - first)) / (end - first);
}

Range defaultRange(const CurveView* reference, double axisCentre, double nmToUnit)
{
    Range range;
    if (reference && !reference->isEmpty()) {
        range.left = reference->key(0);
        range.right = reference->key(reference->count() - 1);
        return range;
    }
    const double half = defaultHalfWidthNm * nmToUnit;
    range.left = axisCentre - half;
    range.right = axisCentre + half;
    return range;
}

} // namespace RsfCalibration
