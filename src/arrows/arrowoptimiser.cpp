/*
 * Moves the two ends of an arrow to better places on their curves and judges the arrow by how
 * aligning with it changes the curves' correlation. Both optimising routes work out what the two
 * ends need, return if one finds no place, and only then call the arrow's setters, so an arrow is
 * not left with one end moved. The correlation test compares the curves as they are with a
 * stretched private copy of the start curve. Nothing is kept here between calls; an end's key from
 * before its first slope move is stored in the arrow.
 */
#include "arrows/arrowoptimiser.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

#include "arrows/arrowdata.h"
#include "arrows/arrowhost.h"
#include "arrows/traitpatternsearch.h"
#include "features/positionlists.h"
#include "numerics/curvesampling.h"
#include "numerics/smath.h"
#include "platform/debugchannel.h"

namespace {

const QString optimiserStartTrait = QStringLiteral("startTrait");
const QString optimiserEndTrait = QStringLiteral("endTrait");

// Where the selected end lands on the pattern; false when that place lies
// outside it (then interpolateValueAt has no point to give).
bool relocationPoint(const ArrowData& arrow, const TraitPattern& pattern, const QString& traitArea,
                     NumericPoint* point)
{
    if (pattern.points.isEmpty())
        return false;
    // A ratio of 0.25 on a pattern from key 100 to 200 gives 125. The ratio is not clamped; a
    // place off the pattern shows up as invalidValue from the interpolation.
    const double ratio = arrow.getTraitPointRatio(traitArea);
    const double first = pattern.points.first().key;
    const double x = (pattern.points.last().key - first) * ratio + first;
    *point = pattern.interpolateValueAt(x);
    return point->key != invalidValue;
}

double optimiserMeanSpacing(const CurveView& curve)
{
    // n points have n - 1 gaps: 101 points from key 0 to 100 are 1 apart. Callers must keep an
    // empty curve out, as its last index would be -1; a single point gives 0 / 0, no number.
    return (curve.key(curve.count() - 1) - curve.key(0)) / (curve.count() - 1);
}

// The start curve as the alignment by one arrow leaves it: keys stretched
// from key 0 as the position-list alignment does it (both lists start at 0),
// values as they were. A stretch that alignment would refuse leaves the
// keys as they were.
struct StretchedCopy
{
    QVector<double> keys;
    QVector<double> values;
    ArrowCurve curve;

    // Cached levels carry over from source, which stays right while the values keep their places.
    // The view has to be built last, because stretch may replace both vectors.
    StretchedCopy(const ArrowCurve& source, double startKey, double endKey) : curve(source)
    {
        const CurveView& view = source.view;
        keys.resize(view.count());
        values.resize(view.count());
        for (int i = 0; i < view.count(); ++i) {
            keys[i] = view.key(i);
            values[i] = view.value(i);
        }
        stretch(startKey, endKey);
        curve.view = CurveView::ofVectors(keys, values, view.xLog, view.yLog);
    }

private:
    void stretch(double startKey, double endKey)
    {
        // The leading 0 fixes the origin, so both keys must be above 0 to pass the tests below. An
        // arrow from 100 to 150 widens the gap of 100 to 150, which takes key 50 to 75.
        const QList<double> source{0.0, startKey};
        const QList<double> destination{0.0, endKey};
        if (!PositionLists::strictlyIncreasing(source) ||
            !PositionLists::strictlyIncreasing(destination))
            return;
        const QList<double> factors =
            PositionLists::factors(PositionLists::gaps(source), PositionLists::gaps(destination));
        if (!PositionLists::usableFactors(factors))
            return;
        const KnotStretch stretch(source, factors);
        // Works on a second copy, so that a finite key that overflows can still abandon the
        // stretch with keys untouched.
        QVector<double> moved = keys;
        stretch.mapAscending(moved);
        for (int i = 0; i < moved.size(); ++i)
            if (std::isfinite(keys[i]) && !std::isfinite(moved[i]))
                return;
        keys = moved;
        if (std::is_sorted(keys.begin(), keys.end()))
            return;
        // Rounding let two stretched keys meet: back into key order, and the
        // cached levels no longer line up with the points.
        QVector<int> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        // Sorts indices rather than keys, so that the values can follow; the stable sort leaves
        // points with equal keys in their former order.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
        QVector<double> sortedKeys(keys.size()), sortedValues(keys.size());
        for (int i = 0; i < order.size(); ++i) {
            sortedKeys[i] = keys[order[i]];
            sortedValues[i] = values[order[i]];
        }
        keys = sortedKeys;
        values = sortedValues;
        curve.levels = nullptr;
    }
};

// A window while it is being ranked: the curve index of its centre and its summed slope
// difference. The points are built later, for the few windows that are kept.
struct SlopeWindow
{
    int centre;
    double slopeDifference;
};

} // namespace

// --- Trait patterns ---

bool ArrowOptimiser::relocatePoint_byTraitPattern(ArrowData& arrow, const TraitPattern& pattern,
                                                  QString traitArea)
{
    NumericPoint point;
    if (!relocationPoint(arrow, pattern, traitArea, &point))
        return false;
    arrow.setPoint_byTraitArea(point, traitArea, pattern.keyAxis, pattern.valueAxis);
    return true;
}

bool ArrowOptimiser::optimizeArrowItem_byTalvik88Method(ArrowData& arrow, const ArrowHost& host)
{
    const TraitPattern bestStart = TraitPatternSearch::extractBestPattern_compareToArrowData(
        arrow, host, QStringLiteral("compareStartTrait"));
    const TraitPattern bestEnd = TraitPatternSearch::extractBestPattern_compareToArrowData(
        arrow, host, QStringLiteral("compareEndTrait"));
    if (bestStart.getScore() <= 0) {
        qCDebug(lcTrace) << "bestStartPattern.getScore() <= 0, break from optimize operation";
        return false;
    }
    if (bestEnd.getScore() <= 0) {
        qCDebug(lcTrace) << "bestEndPattern.getScore() <= 0, break from optimize operation";
        return false;
    }
    // An end outside its trait points has no place on its pattern; the
    // arrow then stays as it was rather than move one end only.
    NumericPoint startPoint, endPoint;
    if (!relocationPoint(arrow, bestStart, optimiserStartTrait, &startPoint) ||
        !relocationPoint(arrow, bestEnd, optimiserEndTrait, &endPoint)) {
        qCDebug(lcTrace) << "an arrow end lies outside its trait points, the arrow is not optimised:"
                 << arrow.getArrowId();
        return false;
    }
    // Both points were computed before this first setter, so moving the start cannot influence
    // where the end goes.
    arrow.setPoint_byTraitArea(startPoint, optimiserStartTrait, bestStart.keyAxis,
                               bestStart.valueAxis);
    arrow.setPoint_byTraitArea(endPoint, optimiserEndTrait, bestEnd.keyAxis, bestEnd.valueAxis);
    return true;
}

double ArrowOptimiser::getCorrelation(const ArrowData& arrow, const ArrowHost& host,
                                      QString alignTiming)
{
    const ArrowCurve startCurve = host.findCurve(arrow.getStartCurveName());
    const ArrowCurve endCurve = host.findCurve(arrow.getEndCurveName());
    if (!startCurve.found || !endCurve.found)
        return 0;
    // Only the aligned start curve needs a copy of its own; the chart's
    // curves are read, never changed.
    std::unique_ptr<StretchedCopy> aligned;
    if (alignTiming == QLatin1String("After Align"))
        aligned.reset(new StretchedCopy(startCurve, arrow.getStartKey(), arrow.getEndKey()));
    const ArrowCurve& start = aligned ? aligned->curve : startCurve;

    // The shorter curve is resampled at the mean spacing of the longer one
    // (the end curve when both are as long).
    const bool startIsShorter = start.view.count() < endCurve.view.count();
    const ArrowCurve& shorter = startIsShorter ? start : endCurve;
    const CurveView& longer = startIsShorter ? endCurve.view : start.view;
    // When the longer curve has no points both are empty, and the mean spacing would read index
    // -1.
    const double spacing = longer.count() > 0 ? optimiserMeanSpacing(longer)
                                              : std::numeric_limits<double>::quiet_NaN();
    QVector<double> resampled = TraitPatternSearch::resampledValues(shorter, spacing);
    QVector<double> points(longer.count());
    for (int i = 0; i < longer.count(); ++i)
        points[i] = longer.value(i);
    // Points the other list lacks pair with their own negative value, which
    // pulls the correlation down the more are missing.
    while (resampled.size() < points.size())
        resampled.append(-points[resampled.size()]);
    // At most one of the two loops runs, and after it both lists have the same length, which the
    // correlation relies on. With points 3, 4, 5 and resampled 2, 6, the first loop appends -5, so
    // 5 pairs with -5.
    while (points.size() < resampled.size())
        points.append(-resampled[points.size()]);
    return SMath::getCorrelation(resampled.constData(), points.constData(), points.size());
}

bool ArrowOptimiser::correlationTest_byTalvik88Method(const ArrowData& arrow,
                                                      const ArrowHost& host)
{
    const double before = getCorrelation(arrow, host, QStringLiteral("Before Align"));
    // A missing curve also gives 0, so exactly 0 is taken as no result; testing it here saves
    // building the stretched copy.
    if (before == 0)
        return false;
    const double after = getCorrelation(arrow, host, QStringLiteral("After Align"));
    if (after == 0)
        return false;
    return correlationChangePasses(before, after);
}

bool ArrowOptimiser::correlationChangePasses(double before, double after)
{
    // From 0.80 to 0.85 the change is 0.05 and passes; from 0.80 to 0.90 it is 0.10 and fails. A
    // change that is no number makes both comparisons false.
    const double change = after - before;
    return change > -0.06 && change < 0.06;
}

// --- Slope variety ---

QList<SlopeVariety> ArrowOptimiser::slopeVarietyCandidates(const ArrowCurve& curve,
                                                           const NumericPoints& traitPoints,
                                                           double spacing)
{
    // Slides a window of n points along the curve, ranks the places by slope and then filters the
    // best by depth. The list can come back empty, so callers must test it before taking the
    // first.
    QList<SlopeVariety> candidates;
    const CurveView& view = curve.view;
    const int count = view.count();
    const int n = traitPoints.size();
    if (count < 2 || n < 2)
        return candidates;
    // Data points between neighbouring window points.
    const double stepRatio = spacing / optimiserMeanSpacing(view);
    // The negated form also refuses a ratio that is no number, and the bounds keep the conversion
    // to an integer below in range.
    if (!(stepRatio >= 1 && stepRatio <= count))
        return candidates;
    // The fraction is dropped: a spacing of 2.5 on a mean spacing of 1 gives a step of 2. Windows
    // are laid out by point index, so on an unevenly spaced curve their width in keys varies.
    const qint64 step = qint64(stepRatio);
    const qint64 half = n / 2;
    const qint64 firstCentre = half * step;
    // With 100 points, step 3 and 9 trait points, half is 4 and the centres run from 12 to 86; the
    // last window covers points 74 to 98 and so stays inside the curve.
    const qint64 endCentre = count - count % step - half * step;
    // As n is at least 2, half is at least 1, so passing this test also means that step is smaller
    // than count and the slope table below has a positive size.
    if (firstCentre >= endCentre)
        return candidates;

    // Every window's slopes are slopes between points `step` apart, so each
    // is taken once; the sums then add them up exactly as compareSlope does.
    const SlopeVariety traitTemplate(traitPoints, view.yLog);
    QVector<double> traitSlopes(n - 1);
    for (int j = 0; j + 1 < n; ++j)
        traitSlopes[j] = traitTemplate.slope(traitPoints[j], traitPoints[j + 1]);
    QVector<double> ownLevels;
    if (!curve.levels) {
        ownLevels.resize(count);
        for (int i = 0; i < count; ++i)
            ownLevels[i] = curve.level(i);
    }
    const double* levels = curve.levels ? curve.levels->constData() : ownLevels.constData();
    std::vector<double> stepSlopes(size_t(count - step));
    for (int p = 0; p + step < count; ++p)
        stepSlopes[p] = (levels[p] - levels[p + step]) / (view.key(p) - view.key(p + step));

    std::vector<SlopeWindow> windows;
    windows.reserve(size_t(endCentre - firstCentre));
    for (qint64 c = firstCentre; c < endCentre; ++c) {
        double sum = 0.0;
        const qint64 first = c - half * step;
        for (int j = 0; j + 1 < n; ++j)
            sum += std::abs(stepSlopes[first + j * step] - traitSlopes[j]);
        // Points sharing a key can make a slope infinite or no number. A sum that is no number
        // would break the ordering the sort needs, so its window is dropped; an infinite sum stays
        // and ranks behind the finite ones.
        if (!std::isnan(sum))
            windows.push_back({int(c), sum});
    }
    // The ten of the smallest difference; the first window wins a tie.
    const size_t kept = std::min<size_t>(10, windows.size());
    std::partial_sort(windows.begin(), windows.begin() + kept, windows.end(),
                      [](const SlopeWindow& a, const SlopeWindow& b) {
                          return a.slopeDifference < b.slopeDifference ||
                                 (a.slopeDifference == b.slopeDifference && a.centre < b.centre);
                      });
    for (size_t w = 0; w < kept; ++w) {
        // The kept windows become real points, with values from the view instead of levels; the
        // sorts and the filter below read the differences set here.
        NumericPoints points(n);
        const qint64 first = windows[w].centre - half * step;
        for (int j = 0; j < n; ++j)
            points[j] = NumericPoint{view.key(first + j * step), view.value(first + j * step)};
        SlopeVariety candidate(points, view.yLog);
        candidate.setSlopeDifference(traitTemplate);
        candidate.setDepthDifference(traitTemplate);
        candidates.append(candidate);
    }
    std::stable_sort(candidates.begin(), candidates.end(), slopeVarietyLessThan_byDepthDifference);
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [](const SlopeVariety& candidate) {
                                        return candidate.getDepthDifference() >
                                               candidate.getDepthTolerance();
                                    }),
                     candidates.end());
    // The list is already in order of depth difference, and a stable sort keeps that order among
    // equal slope differences, so the window nearer in depth comes first.
    std::stable_sort(candidates.begin(), candidates.end(), slopeVarietyLessThan_bySlopeDifference);
    return candidates;
}

bool ArrowOptimiser::optimizeArrowItem(ArrowData& arrow, const ArrowHost& host)
{
    const ArrowCurve startCurve = host.findCurve(arrow.getStartCurveName());
    const ArrowCurve endCurve = host.findCurve(arrow.getEndCurveName());
    if (!startCurve.found || !endCurve.found)
        return true;
    const NumericPoints startTraits = arrow.getTraitPoints(optimiserStartTrait);
    const NumericPoints endTraits = arrow.getTraitPoints(optimiserEndTrait);
    // The spacings below need two curve points and three trait points.
    if (startCurve.view.count() < 2 || endCurve.view.count() < 2 || startTraits.size() < 3 ||
        endTraits.size() < 3) {
        qCDebug(lcTrace) << "ArrowData::optimizeArrowItem: too few curve or trait points, return false";
        return false;
    }
    // The largest of the four is no finer than either curve's own spacing, so a step is at least
    // one point. Half the distance from the first to the third trait point is their mean gap: keys
    // 10, 12, 14 give 2. Curve spacings 0.5 and 1.5 with trait gaps 2 and 1.8 give 2, a step of 4
    // points on the first curve and 1 on the other.
    const double spacing = std::max({optimiserMeanSpacing(startCurve.view),
                                     optimiserMeanSpacing(endCurve.view),
                                     (startTraits[2].key - startTraits[0].key) * 0.5,
                                     (endTraits[2].key - endTraits[0].key) * 0.5});
    const QList<SlopeVariety> startCandidates =
        slopeVarietyCandidates(startCurve, startTraits, spacing);
    const QList<SlopeVariety> endCandidates = slopeVarietyCandidates(endCurve, endTraits, spacing);
    if (startCandidates.isEmpty() || endCandidates.isEmpty()) {
        if (startCandidates.isEmpty())
            qCDebug(lcTrace) << "startCurve_onSite_slopeVarietyArray.isEmpty()";
        if (endCandidates.isEmpty())
            qCDebug(lcTrace) << "endCurve_onSite_slopeVarietyArray.isEmpty()";
        qCDebug(lcTrace) << "ArrowData::optimizeArrowItem debug 03 return false";
        return false;
    }
    moveStartPoint_bySlopeVariety(arrow, startCandidates.first(), startCurve);
    moveEndPoint_bySlopeVariety(arrow, endCandidates.first(), endCurve);
    arrow.setOptimizedScore(startCandidates.first().getSlopeDifference() +
                            endCandidates.first().getSlopeDifference());
    return true;
}

namespace {

// The key of the end's first move placed by the same ratio on the window;
// the value there on the window's points, interpolated geometrically.
NumericPoint slopeVarietyPoint(double originalKey, const NumericPoints& traits,
                               const NumericPoints& window)
{
    // The ratio is not limited to 0 to 1, so an original key outside the traits lands outside the
    // window. Traits from 100 to 140, an original key of 110 and a window from 200 to 260 give
    // ratio 0.25 and key 215.
    const double ratio =
        (originalKey - traits.first().key) / (traits.last().key - traits.first().key);
    const double first = window.first().key;
    const double key = first + (window.last().key - first) * ratio;
    // left becomes the last point below key and right the first at or above it: for window keys
    // 200, 210, 220 and key 215, the points at 210 and 220. A key at or before the first point, or
    // beyond the last, gives one index twice; the value is then that end point's, while the key
    // stays as computed.
    int left = 0;
    for (int i = 0; i < window.size() && window[i].key < key; ++i)
        left = i;
    int right = window.size() - 1;
    for (int i = 0; i < window.size(); ++i)
        if (window[i].key >= key) {
            right = i;
            break;
        }
    // On one point itself there is no line to interpolate on.
    const double value =
        left == right ? window[left].value
                      : SMath::getInterpolation_yPos(window[left], window[right], key, false, true);
    return NumericPoint{key, value};
}

} // namespace

void ArrowOptimiser::moveStartPoint_bySlopeVariety(ArrowData& arrow, const SlopeVariety& candidate,
                                                   const ArrowCurve& curve)
{
    const NumericPoints traits = arrow.getTraitPoints(optimiserStartTrait);
    if (candidate.isEmpty() || traits.isEmpty())
        return;
    // 0 stands for not recorded yet. The key must be stored before setStartKey changes it, because
    // later moves take their ratio from this first key and would otherwise build on an already
    // moved one.
    if (arrow.getOriginalStartKey() == 0)
        arrow.setOriginalStartKey(arrow.storedStartKey());
    const NumericPoint point =
        slopeVarietyPoint(arrow.getOriginalStartKey(), traits, candidate.points);
    arrow.setStartKey(point.key);
    arrow.setStartValue(point.value);
    arrow.setStartAxes(curve.keyAxis, curve.valueAxis);
}

void ArrowOptimiser::moveEndPoint_bySlopeVariety(ArrowData& arrow, const SlopeVariety& candidate,
                                                 const ArrowCurve& curve)
{
    const NumericPoints traits = arrow.getTraitPoints(optimiserEndTrait);
    if (candidate.isEmpty() || traits.isEmpty())
        return;
    if (arrow.getOriginalEndKey() == 0)
        arrow.setOriginalEndKey(arrow.storedEndKey());
    const NumericPoint point = slopeVarietyPoint(arrow.getOriginalEndKey(), traits, candidate.points);
    arrow.setEndKey(point.key);
    arrow.setEndValue(point.value);
    arrow.setEndAxes(curve.keyAxis, curve.valueAxis);
}
