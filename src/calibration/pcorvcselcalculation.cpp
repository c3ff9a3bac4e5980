/*
 * Corrects an element curve by a factor that is linear in the REF1 value at the same index, and
 * words the reasons why a pair of curves cannot be used. correct is the core: it handles points
 * singly or, where the processor and the curve storage allow, in vector lanes, and finishes the
 * rest singly. The searches below it find high values of REF1, within a depth window or over the
 * whole profile. Nothing is stored between calls.
 */
#include "calibration/pcorvcselcalculation.h"

#include <QStringList>
#include <algorithm>

#include "calibration/missingcurvesmessage.h"
#include "numerics/curvesampling.h"
#include "numerics/pairedpoints.h"

QString PcorVcselCalculation::refusal(const QString& elementName, const CurveView& element,
                                      const QString& ref1Name, const CurveView& ref1)
{
    // Spare reference points do no harm, as correct stops at the shorter curve. A REF1 with 100
    // points for an element with 120 is refused.
    if (ref1.count() >= element.count())
        return QString();
    return fewerPointsMessage(QStringLiteral("REF1"), ref1Name, ref1.count(), elementName,
                              element.count());
}

namespace {
#if defined(__x86_64__)
// Four corrections lane by lane, each as correct() below makes one.
__attribute__((target("avx"))) inline __m256d corrected(__m256d v, __m256d r, double p, double a,
                                                        double b, double rsf, double max2)
{
    // The order of operations is that of the single-point formula in correct. Rounding depends on
    // that order, so a change to one of them alone would make the last digits depend on which path
    // a point took.
    const __m256d pr = _mm256_mul_pd(_mm256_set1_pd(p), r);
    const __m256d factor =
        _mm256_mul_pd(_mm256_add_pd(_mm256_mul_pd(pr, _mm256_set1_pd(a)), _mm256_set1_pd(b)),
                      _mm256_set1_pd(rsf));
    return _mm256_mul_pd(_mm256_div_pd(v, _mm256_set1_pd(max2)), factor);
}

// The points of chart curves four at a time, as correct() below takes them
// one at a time; the number of points written, a whole number of four.
__attribute__((target("avx"))) int correctFourAtATime(const double* element, const double* ref1,
                                                      double* out, int n, double p, double a,
                                                      double b, double rsf, double max2)
{
    int k = 0;
    // Only full groups of four are taken, so no load runs past the end: with n = 10 the loop
    // returns 8, and the caller does the last two points.
    for (; k + 4 <= n; k += 4) {
        // Key and value of a point lie side by side, so point k starts at double 2 * k.
        const double* e = element + 2 * k;
        const double* r = ref1 + 2 * k;
        PairedPoints::prefetch(e);
        PairedPoints::prefetch(r);
        PairedPoints::store(
            out + 2 * k, PairedPoints::keys(e),
            corrected(PairedPoints::values(e), PairedPoints::values(r), p, a, b, rsf, max2));
    }
    return k;
}

// The same, streamed to memory (see PairedPoints::StreamedSteps).
__attribute__((target("avx"))) void correctStreamed(const double* element, const double* ref1,
                                                    double* out, PairedPoints::StreamedSteps steps,
                                                    double p, double a, double b, double rsf,
                                                    double max2)
{
    // One pass moves four doubles, which is two points, hence the step of 2.
    for (int k = steps.first; k < steps.end; k += 2) {
        const double* e = element + 2 * k;
        const double* r = ref1 + 2 * k;
        PairedPoints::prefetch(e);
        PairedPoints::prefetch(r);
        const __m256d v = PairedPoints::shifted(e);
        // The uncorrected v goes along because the keys must reach the output unchanged, and the
        // corrected lanes no longer hold them.
        PairedPoints::streamShifted(out + 2 * k,
                                    corrected(v, PairedPoints::shifted(r), p, a, b, rsf, max2), v);
    }
    PairedPoints::endStream();
}
#endif
} // namespace

void PcorVcselCalculation::correct(const CurveView& element, const CurveView& ref1,
                                   const Factors& f, const PointSpan& out)
{
    // Percentage and MAX1 are the same for all points and are folded into one number: 50 percent
    // with a MAX1 of 200 gives 0.0025. Both divisors are used as given, so finite results need
    // them to be other than 0.
    const double p = (f.percentage / 100) / f.max1;
    // Past the reference's end, or the room's, there is nothing to pair.
    const int n = std::min({element.count(), ref1.count(), out.count()});
    const double a = f.a, b = f.b, rsf = f.rsf, max2 = f.max2;
    const auto point = [&](int k) {
        const double v = element.value(k);
        const double r = ref1.value(k);
        // With p = 0.0025, r = 100, a = 2, b = 1 and rsf = 3 the factor is (0.25 * 2 + 1) * 3 =
        // 4.5; a value of 10 over a max2 of 2 then becomes 5 * 4.5 = 22.5.
        out.set(k, element.key(k), (v / max2) * ((p * r * a + b) * rsf));
    };
    int k = 0;
#if defined(__x86_64__)
    // The vector loops address the points as plain doubles, so both inputs and the output must
    // have the paired layout; if one has not, the single-point loop does all the work.
    if (PairedPoints::fourAtATime() && PairedPoints::arePaired(element) &&
        PairedPoints::arePaired(ref1) && PairedPoints::arePaired(out)) {
        const PairedPoints::StreamedSteps steps = PairedPoints::streamedSteps(out, n);
        if (steps.end > steps.first) {
            // The point at steps.first itself is still written singly, since the streamed part
            // begins inside it; hence the <= here.
            for (; k <= steps.first; ++k)
                point(k);
            correctStreamed(element.keyAddress(0), ref1.keyAddress(0), out.keyAddress(0), steps, p,
                            a, b, rsf, max2);
            k = steps.end;
        } else {
            k = correctFourAtATime(element.keyAddress(0), ref1.keyAddress(0), out.keyAddress(0), n,
                                   p, a, b, rsf, max2);
        }
    }
#endif
    // Finishes what either vector path left over, or does the whole curve when neither ran.
    for (; k < n; ++k)
        point(k);
}

QString PcorVcselCalculation::dashId(const QString& curveName)
{
    // "Si-3" gives "3", and a name without a dash is its own id. split() returns at least one part
    // even for an empty name, so last() has something to return.
    return curveName.split(QLatin1Char('-')).last();
}

bool PcorVcselCalculation::sameGroup(const QString& elementName, const QString& ref1Name)
{
    return dashId(elementName) == dashId(ref1Name);
}

QString PcorVcselCalculation::groupMessage(const QString& elementName, const QString& ref1Name)
{
    return QStringLiteral("Element, REF1 should be in the same group\n") +
           QStringLiteral("element_Id: ") + dashId(elementName) + QStringLiteral(" REF1_Id: ") +
           dashId(ref1Name) + QStringLiteral("\n");
}

QString PcorVcselCalculation::missingCurveMessage(const QString& elementText, bool elementMissing,
                                                  const QString& ref1Text, bool ref1Missing)
{
    QStringList missing;
    if (elementMissing)
        missing << elementText;
    if (ref1Missing)
        missing << ref1Text;
    return missingCurvesMessage(missing);
}

QString PcorVcselCalculation::missingManagerMessage(int blockIndex, bool engineerEdition)
{
    const QString rest =
        engineerEdition
            ? QStringLiteral(" has no manager input parameters: a, b,\nPlease get the "
                             "PcorSetting.json from your manager.")
            : QStringLiteral(" has no input parameters: a, b,\nPlease set it correctly before "
                             "pressing [Calculate].");
    // The index is shown as it is passed in, counted from 0: the first block appears as "row: 0".
    return QStringLiteral("row: ") + QString::number(blockIndex) + rest;
}

bool PcorVcselCalculation::highestWithin(const CurveView& ref1, double lb, double rb,
                                         double* value)
{
    if (ref1.isEmpty())
        return false;
    // The two ends may come in either order: 8 and 3 are searched as 3 to 8.
    const double left = std::min(lb, rb);
    const double right = std::max(lb, rb);
    int i = CurveSampling::highestIndexBetween(ref1, left, right);
    // A window that falls between two points takes the next point to the right: with keys 1, 2, 3
    // the window 1.2 to 1.8 gives the value at key 2.
    if (i < 0)
        i = CurveSampling::firstIndexAtOrRight(ref1, left);
    // A window beyond the last point falls back to the first one, so each curve that has points
    // yields a value. For an empty curve *value stays untouched.
    if (i >= ref1.count())
        i = 0;
    *value = ref1.value(i);
    return true;
}

double PcorVcselCalculation::largestValue(const CurveView& ref1)
{
    const int first = CurveSampling::firstIndexAtOrRight(ref1, 0.0);
    const int end = CurveSampling::firstIndexRightOf(ref1, 1e20);
    // No point has a depth from 0 up to 1e20, so there is nothing to compare and the result is 0.
    if (first >= end)
        return 0.0;
    // The search starts from a real point rather than from 0, so values of -5 and -2 give -2.
    double best = ref1.value(first);
    for (int i = first + 1; i < end; ++i)
        best = std::max(best, ref1.value(i));
    return best;
}
