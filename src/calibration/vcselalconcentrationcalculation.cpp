#include "calibration/vcselalconcentrationcalculation.h"

#include <algorithm>
#include <cmath>

#include "calibration/missingcurvesmessage.h"
#include "numerics/curvesampling.h"

VcselAlConcentrationCalculation::Ref1Range
VcselAlConcentrationCalculation::ref1Range(const CurveView& ref1, double lb, double rb)
{
    // One walk for the three: the extremes pass over values that are no
    // numbers, the average takes every value.
    Ref1Range range;
    double sum = 0.0;
    int count = 0;
    for (int i = CurveSampling::firstIndexAtOrRight(ref1, lb);
         i < ref1.count() && ref1.key(i) <= rb; ++i) {
        const double v = ref1.value(i);
        sum += v;
        ++count;
        if (std::isnan(v))
            continue;
        if (!range.found) {
            range.found = true;
            range.maximum = range.minimum = v;
            continue;
        }
        if (v > range.maximum)
            range.maximum = v;
        if (v < range.minimum)
            range.minimum = v;
    }
    if (range.found)
        range.average = sum / count;
    return range;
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
    const Ref1Range range = ref1Range(in.ref1, in.lb, in.rb);
    if (!range.found) {
        check.refusal = QStringLiteral("REF1 ") + in.ref1Name +
                        QStringLiteral(" has no point between LB and RB");
        return check;
    }
    const double spread = range.maximum - range.minimum;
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

VcselAlConcentrationCalculation::Result
VcselAlConcentrationCalculation::calculate(const Inputs& in, double spread, const PointSpan& out)
{
    Result result;
    const int room = std::min({in.element.count(), in.ref1.count(), in.ref2.count(), out.count()});
    const double rsf1 = in.rsf1, rsf2 = in.rsf2;
    int kept = 0;
    for (int i = 0; i < room; ++i) {
        const double r = in.ref1.value(i) / spread;
        const double y = in.element.value(i) / in.ref2.value(i) * (r * rsf1 + (1.0 - r) * rsf2);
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
