#include "calibration/vcselalconcentrationcalculation.h"

#include <algorithm>
#include <cmath>

#include "calibration/missingcurvesmessage.h"
#include "numerics/curvesampling.h"

VcselAlConcentrationCalculation::Ref1Range
VcselAlConcentrationCalculation::ref1Range(const CurveView& ref1, double lb, double rb)
{
    Ref1Range range;
    const int highest = CurveSampling::highestIndexBetween(ref1, lb, rb);
    const int lowest = CurveSampling::lowestIndexBetween(ref1, lb, rb);
    if (highest < 0 || lowest < 0)
        return range;
    range.found = true;
    range.maximum = ref1.value(highest);
    range.minimum = ref1.value(lowest);
    range.average = CurveSampling::averageBetween(ref1, lb, rb);
    return range;
}

VcselAlConcentrationCalculation::Result VcselAlConcentrationCalculation::calculate(const Inputs& in,
                                                                                 const PointSpan& out)
{
    Result result;
    const int n = in.element.count();
    if (in.ref1.count() < n) {
        result.refusal = fewerPointsMessage(QStringLiteral("REF1"), in.ref1Name,
                                                in.ref1.count(), in.elementName, n);
        return result;
    }
    if (in.ref2.count() < n) {
        result.refusal = fewerPointsMessage(QStringLiteral("REF2"), in.ref2Name,
                                                in.ref2.count(), in.elementName, n);
        return result;
    }
    const Ref1Range range = ref1Range(in.ref1, in.lb, in.rb);
    if (!range.found) {
        result.refusal = QStringLiteral("REF1 ") + in.ref1Name +
                         QStringLiteral(" has no point between LB and RB");
        return result;
    }
    const double spread = range.maximum - range.minimum;
    // A flat range divides every ratio by zero: nothing could be drawn.
    if (spread == 0.0 || !std::isfinite(spread)) {
        result.refusal = QStringLiteral("REF1 ") + in.ref1Name +
                         QStringLiteral(" does not change between LB and RB: its highest and "
                                        "lowest values there are equal");
        return result;
    }
    const int room = std::min(n, out.count());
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
