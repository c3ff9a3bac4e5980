/*
 * Rescales the depths of a curve step by step while leaving its values as they are. The settings
 * object yields the inverse ranges, correctionFactors turns the Base curve, an averaging range and
 * a rate into one factor per point, and rebuild sums the scaled steps into new depths. For a
 * solved rate, depthAtUnitRate needs factors made at rate 1, and solvedRateText divides the known
 * depth by its sum. The functions share no state, so the caller hands each result to the next.
 */
#include "calibration/fouryuandepthcorrection.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

#include "numerics/curvesampling.h"

namespace {
QString depthText(double x)
{
    return QString::number(x, 'g', 6);
}

const QString cannotCalculate = QStringLiteral("Cannot calculate: ");
} // namespace

double FourYuanDepthCorrection::numberOf(const QJsonObject& settings, const QString& key)
{
    // Only a JSON string counts: toString() gives an empty text for a JSON number as for a missing
    // key, and both then read as 0.
    return settings.value(key).toString().toDouble();
}

QVector<FourYuanDepthCorrection::InverseRange>
FourYuanDepthCorrection::inverseRangesInForce(const QJsonObject& settings)
{
    QVector<InverseRange> ranges;
    if (!settings.value(QStringLiteral("inverseChecked")).toBool())
        return ranges;
    const QJsonArray rows = settings.value(QStringLiteral("inverseInputList"))
                                .toObject()
                                .value(QStringLiteral("inputWidgetList"))
                                .toArray();
    for (const QJsonValue& row : rows) {
        const QJsonObject object = row.toObject();
        InverseRange range;
        // An empty left end reads as 0, so the range then starts at depth 0.
        range.left = numberOf(object, QStringLiteral("LB"));
        const double right = numberOf(object, QStringLiteral("RB"));
        // A row without a right end reaches to the end of the profile.
        range.right = right == 0 ? 1e20 : right;
        ranges.append(range);
    }
    return ranges;
}

bool FourYuanDepthCorrection::inInverseRange(double x, const QVector<InverseRange>& ranges)
{
    // Ranges may overlap, as the first hit decides. A range whose left end lies beyond its right
    // end holds no depth.
    for (const InverseRange& range : ranges)
        if (range.left <= x && x <= range.right)
            return true;
    return false;
}

FourYuanDepthCorrection::Factors
FourYuanDepthCorrection::correctionFactors(const QString& baseName, const CurveView& base,
                                           double left, double right, double rate,
                                           const QVector<InverseRange>& inverse)
{
    Factors factors;
    const double mean = CurveSampling::averageBetween(base, left, right);
    const QString range = QStringLiteral(" between ") + depthText(left) + QStringLiteral(" and ") +
                          depthText(right);
    // Every factor divides by the mean: without one, each rebuilt depth
    // would be no number.
    if (std::isnan(mean)) {
        factors.problem = cannotCalculate + QStringLiteral("no point of ") + baseName +
                          QStringLiteral(" lies") + range + QStringLiteral(" to average over");
        return factors;
    }
    // Here the range did hold points, but a mean of 0 or an infinite one leaves no usable ratio,
    // so the message names the value.
    if (mean == 0 || !std::isfinite(mean)) {
        factors.problem = cannotCalculate + QStringLiteral("the mean of ") + baseName + range +
                          QStringLiteral(" is ") + QString::number(mean);
        return factors;
    }
    const int n = base.count();
    factors.values.resize(n);
    double* out = factors.values.data();
    // Without inverse ranges no point needs the test.
    const bool anyInverse = !inverse.isEmpty();
    for (int i = 0; i < n; ++i) {
        const double x = base.key(i);
        const double c = base.value(i);
        // With a mean of 200, a Base value of 100 and a rate of 2, the factor is 0.5 * 2 = 1
        // outside the inverse ranges and 2 * 2 = 4 inside one.
        const double ratio = anyInverse && inInverseRange(x, inverse) ? mean / c : c / mean;
        out[i] = ratio * rate;
    }
    // One look for a factor that is no finite number, after the pass.
    for (int i = 0; i < n; ++i) {
        // A Base value of 0 is infinite only where the ratio is inverted; elsewhere it gives the
        // factor 0, which passes and adds no depth.
        if (!std::isfinite(out[i])) {
            // Copied before clear(), because out points into the array that clear() empties.
            const double factor = out[i];
            factors.values.clear();
            factors.problem = cannotCalculate + QStringLiteral("the correction factor of ") +
                              baseName + QStringLiteral(" at ") + depthText(base.key(i)) +
                              QStringLiteral(" is ") + QString::number(factor);
            return factors;
        }
    }
    return factors;
}

void FourYuanDepthCorrection::rebuild(const CurveView& curve, const QVector<double>& factors,
                                      const PointSpan& out)
{
    const int count = std::min({curve.count(), factors.size(), out.count()});
    const double* f = factors.constData();
    double depth = 0;
    double previous = 0;
    for (int i = 0; i < count; ++i) {
        const double x = curve.key(i);
        // The first point's step is its own depth.
        const double step = i == 0 ? x : x - previous;
        previous = x;
        // Steps are taken between the curve's own keys, not the rebuilt ones: keys 1, 3, 4 with
        // factors 2, 0.5, 1 make steps 1, 2, 1 and depths 2, 3, 4.
        depth += f[i] * step;
        out.set(i, depth, curve.value(i));
    }
}

double FourYuanDepthCorrection::depthAtUnitRate(const CurveView& base,
                                                const QVector<double>& unitFactors, double left,
                                                double right)
{
    double sum = 0;
    bool first = true;
    const int count = std::min(base.count(), unitFactors.size());
    for (int i = 0; i < count; ++i) {
        const double x = base.key(i);
        if (x < left || x > right)
            continue;
        // The first point inside counts from depth 0, as in rebuild. With all factors 1, keys 2,
        // 3, 5 add 2 + 1 + 2 = 5, the depth of the last point inside.
        sum += (first || i == 0 ? x : x - base.key(i - 1)) * unitFactors[i];
        first = false;
    }
    return sum;
}

QString FourYuanDepthCorrection::solvedRateText(const QString& baseName, double depth,
                                                double unitRateDepth, double left, double right,
                                                QString* problem)
{
    // The rebuilt depth grows in proportion to the rate, so one division solves it: a known depth
    // of 300 over a sum of 150 gives "2". A sum of 0 gives infinity or no number, and both are
    // turned down below.
    const double rate = depth / unitRateDepth;
    if (!std::isfinite(rate)) {
        // The caller may pass no place for the message; the empty text alone then reports the
        // failure.
        if (problem)
            *problem = cannotCalculate + QStringLiteral("the depth range of ") + baseName +
                       QStringLiteral(" between ") + depthText(left) + QStringLiteral(" and ") +
                       depthText(right) + QStringLiteral(" gives no sputter rate");
        return QString();
    }
    return QString::number(rate, 'g', 6);
}
