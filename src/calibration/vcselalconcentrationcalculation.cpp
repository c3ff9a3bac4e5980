#include "calibration/vcselalconcentrationcalculation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calibration/missingcurvesmessage.h"
#include "numerics/curvesampling.h"
#include "numerics/pairedpoints.h"

VcselAlConcentrationCalculation::Ref1Range
VcselAlConcentrationCalculation::ref1Range(const CurveView& ref1, double lb, double rb)
{
    // The extremes pass over values that are no numbers, the average takes
    // every value.
    Ref1Range range;
    range.found = ref1Extremes(ref1, lb, rb, &range.maximum, &range.minimum);
    if (!range.found)
        return range;
    double sum = 0.0;
    int count = 0;
    for (int i = CurveSampling::firstIndexAtOrRight(ref1, lb);
         i < ref1.count() && ref1.key(i) <= rb; ++i) {
        sum += ref1.value(i);
        ++count;
    }
    range.average = sum / count;
    return range;
}

namespace {
#if defined(__x86_64__)
// The highest and the lowest value of REF1's points from `first` on while
// their keys are at most rb, four at a time, as ref1Extremes() walks them
// one at a time: values that are no numbers are passed over (of the two
// operands, a maximum or minimum that meets no number gives the second).
// The number of points taken, a whole number of four; *found when one had a
// number.
__attribute__((target("avx"))) int extremesFourAtATime(const double* pairs, int count, double rb,
                                                       double* maximum, double* minimum,
                                                       bool* found)
{
    const __m256d right = _mm256_set1_pd(rb);
    __m256d highest = _mm256_set1_pd(-std::numeric_limits<double>::infinity());
    __m256d lowest = _mm256_set1_pd(std::numeric_limits<double>::infinity());
    __m256d numbers = _mm256_setzero_pd();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const double* p = pairs + 2 * i;
        if (_mm256_movemask_pd(_mm256_cmp_pd(PairedPoints::keys(p), right, _CMP_LE_OQ)) != 0xf)
            break;
        PairedPoints::prefetch(p);
        const __m256d v = PairedPoints::values(p);
        highest = _mm256_max_pd(v, highest);
        lowest = _mm256_min_pd(v, lowest);
        numbers = _mm256_or_pd(numbers, _mm256_cmp_pd(v, v, _CMP_ORD_Q));
    }
    double high[4], low[4];
    _mm256_storeu_pd(high, highest);
    _mm256_storeu_pd(low, lowest);
    *found = _mm256_movemask_pd(numbers) != 0;
    *maximum = std::max({high[0], high[1], high[2], high[3]});
    *minimum = std::min({low[0], low[1], low[2], low[3]});
    return i;
}
#endif
} // namespace

bool VcselAlConcentrationCalculation::ref1Extremes(const CurveView& ref1, double lb, double rb,
                                                   double* maximum, double* minimum)
{
    bool found = false;
    double highest = 0.0, lowest = 0.0;
    int i = CurveSampling::firstIndexAtOrRight(ref1, lb);
#if defined(__x86_64__)
    if (PairedPoints::fourAtATime() && PairedPoints::arePaired(ref1) && i < ref1.count())
        i += extremesFourAtATime(ref1.keyAddress(i), ref1.count() - i, rb, &highest, &lowest,
                                 &found);
#endif
    for (; i < ref1.count() && ref1.key(i) <= rb; ++i) {
        const double v = ref1.value(i);
        if (std::isnan(v))
            continue;
        if (!found) {
            found = true;
            highest = lowest = v;
            continue;
        }
        if (v > highest)
            highest = v;
        if (v < lowest)
            lowest = v;
    }
    *maximum = highest;
    *minimum = lowest;
    return found;
}

VcselAlConcentrationCalculation::Check VcselAlConcentrationCalculation::check(const Inputs& in)
{
    Check check;
    const int n = in.element.count();
    if (in.ref1.count() < n) {
        check.refusal = fewerPointsMessage(QStringLiteral("REF1"), in.ref1Name, in.ref1.count(),
                                           in.elementName, n);
        return check;
    }
    if (in.ref2.count() < n) {
        check.refusal = fewerPointsMessage(QStringLiteral("REF2"), in.ref2Name, in.ref2.count(),
                                           in.elementName, n);
        return check;
    }
    double maximum = 0.0, minimum = 0.0;
    if (!ref1Extremes(in.ref1, in.lb, in.rb, &maximum, &minimum)) {
        check.refusal = QStringLiteral("REF1 ") + in.ref1Name +
                        QStringLiteral(" has no point between LB and RB");
        return check;
    }
    const double spread = maximum - minimum;
    // A flat range divides every ratio by zero: nothing could be drawn.
    if (spread == 0.0 || !std::isfinite(spread)) {
        check.refusal = QStringLiteral("REF1 ") + in.ref1Name +
                        QStringLiteral(" does not change between LB and RB: its highest and "
                                       "lowest values there are equal");
        return check;
    }
    check.spread = spread;
    return check;
}

namespace {
#if defined(__x86_64__)
// Four values lane by lane, each as calculate() below makes one.
__attribute__((target("avx"))) inline __m256d
concentration(__m256d element, __m256d ref1, __m256d ref2, double spread, double rsf1, double rsf2)
{
    const __m256d r = _mm256_div_pd(ref1, _mm256_set1_pd(spread));
    const __m256d mixed =
        _mm256_add_pd(_mm256_mul_pd(r, _mm256_set1_pd(rsf1)),
                      _mm256_mul_pd(_mm256_sub_pd(_mm256_set1_pd(1.0), r), _mm256_set1_pd(rsf2)));
    return _mm256_mul_pd(_mm256_div_pd(element, ref2), mixed);
}

// A bit for each lane of y that holds a finite number.
__attribute__((target("avx"))) inline int finiteLanes(__m256d y)
{
    const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
    return _mm256_movemask_pd(_mm256_cmp_pd(_mm256_and_pd(y, magnitude),
                                            _mm256_set1_pd(std::numeric_limits<double>::max()),
                                            _CMP_LE_OQ));
}

// The row's points four at a time, as calculate() below writes them one at
// a time, into room for all of them; *done, the points written, a whole
// number of four. False, at once, for a value that is no finite number.
__attribute__((target("avx"))) bool calculateFourAtATime(const double* element, const double* ref1,
                                                         const double* ref2, double* out, int n,
                                                         double spread, double rsf1, double rsf2,
                                                         int* done)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const double* e = element + 2 * i;
        PairedPoints::prefetch(e);
        PairedPoints::prefetch(ref1 + 2 * i);
        PairedPoints::prefetch(ref2 + 2 * i);
        const __m256d y = concentration(PairedPoints::values(e), PairedPoints::values(ref1 + 2 * i),
                                        PairedPoints::values(ref2 + 2 * i), spread, rsf1, rsf2);
        if (finiteLanes(y) != 0xf)
            return false;
        PairedPoints::store(out + 2 * i, PairedPoints::keys(e), y);
    }
    *done = i;
    return true;
}

// The same, streamed to memory (see PairedPoints::StreamedSteps); false, at
// once, for a value that is no finite number.
__attribute__((target("avx"))) bool calculateStreamed(const double* element, const double* ref1,
                                                      const double* ref2, double* out,
                                                      PairedPoints::StreamedSteps steps,
                                                      double spread, double rsf1, double rsf2)
{
    bool finite = true;
    for (int i = steps.first; finite && i < steps.end; i += 2) {
        const double* e = element + 2 * i;
        PairedPoints::prefetch(e);
        PairedPoints::prefetch(ref1 + 2 * i);
        PairedPoints::prefetch(ref2 + 2 * i);
        const __m256d v = PairedPoints::shifted(e);
        const __m256d y = concentration(v, PairedPoints::shifted(ref1 + 2 * i),
                                        PairedPoints::shifted(ref2 + 2 * i), spread, rsf1, rsf2);
        // Lanes 0 and 2 hold the values.
        finite = (finiteLanes(y) & 0x5) == 0x5;
        if (finite)
            PairedPoints::streamShifted(out + 2 * i, y, v);
    }
    PairedPoints::endStream();
    return finite;
}
#endif
} // namespace

VcselAlConcentrationCalculation::Result
VcselAlConcentrationCalculation::calculate(const Inputs& in, double spread, const PointSpan& out)
{
    Result result;
    const int room = std::min({in.element.count(), in.ref1.count(), in.ref2.count(), out.count()});
    const double rsf1 = in.rsf1, rsf2 = in.rsf2;
    const auto valueAt = [&](int i) {
        const double r = in.ref1.value(i) / spread;
        return in.element.value(i) / in.ref2.value(i) * (r * rsf1 + (1.0 - r) * rsf2);
    };
#if defined(__x86_64__)
    if (PairedPoints::fourAtATime() && PairedPoints::arePaired(in.element) &&
        PairedPoints::arePaired(in.ref1) && PairedPoints::arePaired(in.ref2) &&
        PairedPoints::arePaired(out)) {
        // Written in place of every point while the values are finite;
        // when one is not, the walk below writes the row again and leaves
        // it out.
        const auto finitePoint = [&](int i) {
            const double y = valueAt(i);
            out.set(i, in.element.key(i), y);
            return std::isfinite(y);
        };
        int i = 0;
        bool finite = true;
        const PairedPoints::StreamedSteps steps = PairedPoints::streamedSteps(out, room);
        if (steps.end > steps.first) {
            for (; finite && i <= steps.first; ++i)
                finite = finitePoint(i);
            finite = finite && calculateStreamed(in.element.keyAddress(0), in.ref1.keyAddress(0),
                                                 in.ref2.keyAddress(0), out.keyAddress(0), steps,
                                                 spread, rsf1, rsf2);
            i = steps.end;
        } else {
            finite = calculateFourAtATime(in.element.keyAddress(0), in.ref1.keyAddress(0),
                                          in.ref2.keyAddress(0), out.keyAddress(0), room, spread,
                                          rsf1, rsf2, &i);
        }
        for (; finite && i < room; ++i)
            finite = finitePoint(i);
        if (finite) {
            result.count = room;
            return result;
        }
    }
#endif
    int kept = 0;
    for (int i = 0; i < room; ++i) {
        const double y = valueAt(i);
        // Written in any case, kept only with a finite value: the next point
        // takes the place of one left out.
        out.set(kept, in.element.key(i), y);
        kept += std::isfinite(y) ? 1 : 0;
    }
    result.count = kept;
    result.leftOut = room - kept;
    return result;
}

QString VcselAlConcentrationCalculation::resultName(const QString& elementName)
{
    return QStringLiteral("VcselAl%_") + elementName;
}

QString VcselAlConcentrationCalculation::leftOutMessage(const Inputs& in, const Result& result)
{
    if (result.leftOut == 0)
        return QString();
    return QString::number(result.leftOut) + QStringLiteral(" points of ") +
           resultName(in.elementName) +
           QStringLiteral(" have no finite value and are left out (REF2 ") + in.ref2Name +
           QStringLiteral(" is 0 there, or a value is no number)");
}
