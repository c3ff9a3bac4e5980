/*
 * Two passes over the element's points do the work: the first adds up step times unscaled rate
 * inside the reference layer to get the scale factor, the second sums the scaled steps into new
 * depths. Both refusals return before the first point is appended, so a caller gets either a
 * reason or finished lists. The curve views are only read; the new points go into lists of their
 * own.
 */
#include "calibration/vcselaldepthcalculation.h"

#include <algorithm>
#include <cmath>

#include "calibration/missingcurvesmessage.h"

namespace {
// Keys 5, 8 and 12 give the steps 5, 3 and 4: the first one counts from zero, so the steps add up
// to the last key.
double depthStep(const CurveView& curve, int i)
{
    return i == 0 ? curve.key(0) : curve.key(i) - curve.key(i - 1);
}
} // namespace

VcselAlDepthCalculation::Result VcselAlDepthCalculation::calculate(const Inputs& in)
{
    Result result;
    const int n = in.element.count();
    if (in.percent.count() < n) {
        result.refusal = fewerPointsMessage(QStringLiteral("%Curve"), in.percentName,
                                            in.percent.count(), in.elementName, n);
        return result;
    }
    const auto rate = [&in](int i) { return in.a * in.percent.value(i) + in.b; };

    // The point before LB counts with the step that leads into the layer.
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = in.element.key(i);
        if (in.lb <= x && x <= in.rb)
            sum += depthStep(in.element, i) * rate(i);
    }
    result.layerSum = sum;
    // With depth 100, three layer points with step 10 and rate 2 give the sum 60 and the factor
    // 1.667. A zero sum makes this division infinite or no number, which the check below catches
    // before the factor is used.
    const double factor = in.depth / sum;
    // An endless sum (a rate of "inf") would scale every rate to 0 x inf, no
    // number: each new depth would be lost.
    if (sum == 0.0 || !std::isfinite(sum) || !std::isfinite(factor)) {
        result.refusal = in.elementName +
                         (std::isfinite(sum) ? QStringLiteral(" has no thickness")
                                             : QStringLiteral(" has no finite thickness")) +
                         QStringLiteral(" to scale between LB and RB: the sum of sputter rate "
                                        "times depth step there is ") +
                         QString::number(sum, 'g', 6);
        return result;
    }
    result.factor = factor;

    result.element.reserve(n);
    result.others.resize(in.others.size());
    QVector<double> otherDepths(in.others.size(), 0.0);
    for (int c = 0; c < in.others.size(); ++c)
        result.others[c].reserve(std::min(n, in.others[c].count()));
    double depth = 0.0;
    for (int i = 0; i < n; ++i) {
        const double k = rate(i) * factor;
        depth += depthStep(in.element, i) * k;
        result.element.append({depth, in.element.value(i)});
        for (int c = 0; c < in.others.size(); ++c) {
            const CurveView& other = in.others[c];
            // A shorter curve just ends here, while the element and the longer curves go on.
            if (i >= other.count())
                continue;
            otherDepths[c] += depthStep(other, i) * k;
            result.others[c].append({otherDepths[c], other.value(i)});
        }
    }
    return result;
}

QString VcselAlDepthCalculation::resultName(const QString& curveName)
{
    return QStringLiteral("VcselAlDepth_") + curveName;
}
