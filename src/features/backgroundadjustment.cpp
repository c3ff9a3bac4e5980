/*
 * Measures background levels inside depth windows and scales or shifts profile values by them. The
 * measuring functions read a view and answer NaN when they find no level; the changing ones
 * rewrite the caller's points in place. The background fit alternates the two, measuring again
 * after each change because every step depends on the values the step before left. The window
 * loops stop at the first key past the end, so they need points in ascending key order.
 */
#include "features/backgroundadjustment.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/curvesampling.h"
#include "numerics/smath.h"
#include "platform/debugchannel.h"

namespace {
// NaN compares unequal to everything, itself included, so callers must test for it with
// std::isnan.
constexpr double backgroundNaN = std::numeric_limits<double>::quiet_NaN();

CurveView viewOfPoints(const NumericPoints& points)
{
    return CurveView::ofPoints(points.constData(), points.size());
}

// The lowest point of [start, end]; with none inside, the first point at or
// right of start, else the first point. -1 for an empty curve.
int lowestPointFrom(const CurveView& view, double start, double end)
{
    if (view.isEmpty())
        return -1;
    const int i = CurveSampling::lowestIndexBetween(view, start, end);
    if (i >= 0)
        return i;
    // With points at 50, 90 and 200 and the window 100 to 180, this picks the point at 200; with
    // 50 and 90 alone it falls back to index 0. A curve with points therefore gets a usable index.
    const int first = CurveSampling::firstIndexAtOrRight(view, start);
    return first < view.count() ? first : 0;
}

double averageAfter(const CurveView& view, double depth)
{
    return CurveSampling::averageBetween(view, depth, std::numeric_limits<double>::infinity());
}
} // namespace

double BackgroundAdjustment::backgroundAverage(const CurveView& view, double startLine,
                                               double endLine)
{
    double sum = 0;
    int count = 0;
    for (int i = CurveSampling::firstIndexAtOrRight(view, startLine);
         i < view.count() && view.key(i) <= endLine; ++i) {
        // On a logarithmic axis this makes a geometric mean: 1e15 and 1e17 average to 1e16, not to
        // 5.05e16.
        sum += view.yLog ? std::log10(view.value(i)) : view.value(i);
        ++count;
    }
    if (count == 0)
        return backgroundNaN;
    const double mean = sum / count;
    return view.yLog ? std::pow(10.0, mean) : mean;
}

double BackgroundAdjustment::gaTolerance(const CurveView& view)
{
    if (view.isEmpty())
        return backgroundNaN;
    // Starting from the first point keeps both extremes defined when no point lies in the window;
    // a positive first value then gives a tolerance of 0. With extremes of 1e16 and 1e20 the
    // result is 4 decades times 0.25, which is 1.
    double lowest = view.value(0), highest = view.value(0);
    for (int i = CurveSampling::firstIndexAtOrRight(view, 400);
         i < view.count() && view.key(i) <= 4000; ++i) {
        lowest = std::min(lowest, view.value(i));
        highest = std::max(highest, view.value(i));
    }
    return (std::log10(highest) - std::log10(lowest)) * 0.25;
}

void BackgroundAdjustment::applyFormula(NumericPoints& points, double factor, double constant,
                                        double boundaryLeft, double boundaryRight)
{
    // The division comes before the subtraction: 10 with factor 2 and constant 3 becomes 2. Under
    // the default boundaries, points with a negative key stay unchanged.
    const double lo = std::min(boundaryLeft, boundaryRight);
    const double hi = std::max(boundaryLeft, boundaryRight);
    for (NumericPoint& p : points)
        if (p.key >= lo && p.key <= hi)
            p.value = p.value / factor - constant;
}

BackgroundAdjustment::Fit BackgroundAdjustment::fitBackground(NumericPoints& source,
                                                              const CurveView& reference)
{
    Fit fit;
    fit.sourceAverage = averageAfter(viewOfPoints(source), 180);
    fit.referenceAverage = averageAfter(reference, 180);
    // Both averages are checked before the first applyFormula, so a refused fit has not touched
    // the points.
    if (std::isnan(fit.sourceAverage)) {
        fit.status = Fit::SourceTooShort;
        return fit;
    }
    // A reference without a level after 180 would turn every value into no number.
    if (!std::isfinite(fit.referenceAverage) || fit.referenceAverage == 0) {
        fit.status = Fit::ReferenceTooShort;
        return fit;
    }

    fit.firstStretch = fit.sourceAverage / fit.referenceAverage;
    applyFormula(source, fit.firstStretch, 0);

    // The lowest source point is looked up after the first stretch, so that the offset compares
    // values already on the reference's scale.
    const int lowSource = lowestPointFrom(viewOfPoints(source), 100, 180);
    const int lowReference = lowestPointFrom(reference, 100, 180);
    const double offset = source[lowSource].value - reference.value(lowReference);
    applyFormula(source, 1, offset);

    // The offset has moved the average after 180 away from the reference again; this ratio is
    // measured on the shifted points to bring it back.
    fit.secondStretch = averageAfter(viewOfPoints(source), 180) / fit.referenceAverage;
    applyFormula(source, fit.secondStretch, 0);

    // The three steps fold into one: (v / f1 - offset) / f2 equals v / (f1 * f2) - offset / f2.
    // For v = 10, f1 = 2, offset = 1 and f2 = 0.5, both forms give 8.
    fit.factor = fit.firstStretch * fit.secondStretch;
    fit.constant = offset / fit.secondStretch;
    return fit;
}

double BackgroundAdjustment::oxygenBackground(const CurveView& view, double startLine,
                                              double endLine)
{
    const int first = CurveSampling::firstIndexAtOrRight(view, startLine);
    if (first >= view.count())
        return backgroundNaN;
    const double v = view.value(first);
    // The band stays tied to the first value, so later spikes cannot widen it: 6e16 admits 3e16 to
    // 9e16. The min and max keep the bounds in order for a negative value, where half of it is the
    // larger one.
    const double lo = std::min(0.5 * v, 1.5 * v), hi = std::max(0.5 * v, 1.5 * v);
    double sum = 0;
    int count = 0;
    for (int i = first; i < view.count() && view.key(i) <= endLine; ++i) {
        const double value = view.value(i);
        if (value >= lo && value <= hi) {
            sum += value;
            ++count;
        }
    }
    return count > 0 ? sum / count : backgroundNaN;
}

void BackgroundAdjustment::moveOxygenBackground(NumericPoints& points, double background)
{
    // A NaN background would turn every value into NaN, so the caller must check the measured
    // level first. A background of 8e16 takes 2e16 off each value.
    const double delta = background - oxygenTarget;
    for (NumericPoint& p : points)
        p.value -= delta;
}

double BackgroundAdjustment::vcselFactor(double c)
{
    // adjustVcsel recognises the plateau by comparing with exactly this 1.44, so both places must
    // change together. At c = 0.88 the quartic gives about 1.43997, which joins smoothly but does
    // not count as plateau.
    if (c > 0.88)
        return 1.44;
    if (c >= 0.01)
        return 4.2838 * std::pow(c, 4) - 4.467 * std::pow(c, 3) + 1.289 * c * c - 0.0944 * c + 1;
    return 1.0;
}

QVector<double> BackgroundAdjustment::adjustVcsel(const CurveView& source,
                                                  NumericPoints& destination, bool xLog,
                                                  bool yLog)
{
    QVector<double> plateauStarts;
    if (source.isEmpty())
        return plateauStarts;
    // The factors are fixed before any destination value changes, so they depend on the fractions
    // as they came in.
    QVector<double> factors(source.count());
    for (int i = 0; i < source.count(); ++i)
        factors[i] = vcselFactor(source.value(i));

    double previous = 0;
    for (int i = 0; i < destination.size(); ++i) {
        NumericPoint& p = destination[i];
        const double f = factors[CurveSampling::nearestPointIndex(source, p.key)];
        p.value *= f;
        // Only a change into the plateau counts: factors 1.2, 1.3, 1.44, 1.44, 1.1, 1.44 record
        // the keys at indices 2 and 5. A run starting at index 0 has no step before it and is not
        // recorded.
        if (f == 1.44 && i > 0 && previous != 1.44) {
            plateauStarts.append(p.key);
            qCDebug(lcTrace) << "firstF144Found = true; p.key: " << p.key << " p.value: " << p.value;
            // A run that starts at the second point has no point two places before it.
            if (i >= 2) {
                // Both ends of the line have already been multiplied by their factors, so the
                // replaced value lies between corrected values.
                const NumericPoint& before = destination[i - 2];
                destination[i - 1].value = SMath::getInterpolation_yPos(
                    before, p, destination[i - 1].key, xLog, yLog);
            }
        }
        previous = f;
    }
    return plateauStarts;
}
