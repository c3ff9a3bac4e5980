/*
 * Finds peaks, valleys, edge tops and bottoms, and thresholds on a curve by scanning its points
 * through a read-only view. Searches mostly return point indices, with -1 or a fallback index when
 * nothing fits, and pointsAt() turns indices into keys and values. The main peak search estimates
 * a background level, collects candidates above a threshold and then merges close ones; the
 * thresholds usually come from the curve's highest value and its name. Levels are compared as
 * log10 where the view's value axis is logarithmic, though plain neighbour comparisons use the raw
 * values.
 */
#include "features/peakfinders.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "features/backgroundadjustment.h"
#include "numerics/curvesampling.h"
#include "platform/debugchannel.h"

namespace {
constexpr double peakNaN = std::numeric_limits<double>::quiet_NaN();

// Noisy curves stop the peak searches at this many candidates.
constexpr int peakCandidateLimit = 100;

// log10 of a value on a logarithmic value axis, the value itself otherwise.
inline double peakLevel(double value, bool yLog)
{
    // On a logarithmic axis 0 becomes -infinity and a negative value NaN, which fails every
    // ordered comparison.
    return yLog ? std::log10(value) : value;
}

// The angle below which a point counts as a corner of an edge.
constexpr double cornerAngle = 160.0;

// Sorts values that are all above 1 (so positive and finite or +inf) by a
// radix sort of their bits, which order like the values: the first-counts
// level sorts half of every long curve, and a comparison sort was most of
// the peak search's time.
void sortValuesAboveOne(QVector<double>& values)
{
    const int n = values.size();
    if (n < 256) {
        std::sort(values.begin(), values.end());
        return;
    }
    std::vector<std::uint64_t> a(n), b(n);
    std::memcpy(a.data(), values.constData(), sizeof(double) * std::size_t(n));
    // One pass per byte, lowest first. Each pass keeps the order of equal digits, so the order
    // made by lower bytes survives and the list is sorted after the highest byte.
    for (int shift = 0; shift < 64; shift += 8) {
        std::size_t count[257] = {};
        for (int i = 0; i < n; ++i)
            ++count[((a[i] >> shift) & 0xFF) + 1];
        // A digit that all values share leaves the order as it is.
        if (count[((a[0] >> shift) & 0xFF) + 1] == std::size_t(n))
            continue;
        // Counts are stored one place up, so the running sum leaves in count[d] the first output
        // position of digit d. Digits 2, 0, 2 give starts 0 for digit 0 and 1 for digit 2.
        for (int d = 0; d < 256; ++d)
            count[d + 1] += count[d];
        for (int i = 0; i < n; ++i)
            b[count[(a[i] >> shift) & 0xFF]++] = a[i];
        a.swap(b);
    }
    // The swap after each pass leaves the newest order in a, and a skipped pass does not swap, so
    // a is the result either way.
    std::memcpy(values.data(), a.data(), sizeof(double) * std::size_t(n));
}
} // namespace

// --- Thresholds ---

double PeakFinders::thresholdByPeakValue(double peakValue, double slideDown, bool yLog)
{
    // slideDown counts decades: a peak of 100000 with slideDown 2 gives 10^(5 - 2) = 1000. The
    // linear branch ignores it and gives 80000.
    if (yLog)
        return std::pow(10.0, std::log10(peakValue) - slideDown);
    return peakValue * 0.8;
}

double PeakFinders::inThreshold(const CurveView& view, const QString& name) const
{
    const int highest = CurveSampling::highestIndex(view);
    // A NaN threshold makes the peak search return no peaks, since no value compares as at or
    // above it.
    if (highest < 0)
        return peakNaN;
    const double slideDown = name.contains(QLatin1String("InN")) ? 1.5 : 2.0;
    return thresholdByPeakValue(view.value(highest), slideDown, view.yLog);
}

double PeakFinders::alThreshold(const CurveView& view, double start, double end) const
{
    const int highest = highestIndexFrom(view, start, end);
    // Happens only for an empty view; for a range without points highestIndexFrom() falls back to
    // another point.
    if (highest < 0)
        return peakNaN;
    return thresholdByPeakValue(view.value(highest), 1.0, view.yLog);
}

double PeakFinders::threshold(const CurveView& view, const QString& name) const
{
    // Tested before "In", so a name holding both is treated as Al. A name with neither gets -1,
    // which excludes no count of zero or more.
    if (name.contains(QLatin1String("Al")))
        return alThreshold(view, 0, 4000);
    if (name.contains(QLatin1String("In")))
        return inThreshold(view, name);
    return -1;
}

// --- First counts and the cut point ---

double PeakFinders::firstCountsLevel(const CurveView& view)
{
    const int n = view.count();
    if (n <= 0)
        return -1;
    // The level is the most frequent value in the back half of the curve, leaving out the curve's
    // lowest value and everything not above 1. Back values 3, 2, 5, 2, 3 over a lowest value of 1
    // sort to 2, 2, 3, 3, 5 and give 2, the smaller of the two tied values.
    const double floorValue = CurveSampling::lowestValue(view);
    QVector<double> back;
    back.reserve(n / 2);
    for (int i = n - n / 2; i < n; ++i) {
        const double v = view.value(i);
        // The test v > 1 also drops NaN, which keeps the precondition of the bitwise sort.
        if (v != floorValue && v > 1)
            back.append(v);
    }
    sortValuesAboveOne(back);
    double level = -1;
    int bestCount = 0;
    for (int i = 0; i < back.size();) {
        int j = i;
        while (j < back.size() && back[j] == back[i])
            ++j;
        // Ascending order: a later value needs a strictly higher count.
        if (j - i > bestCount) {
            bestCount = j - i;
            level = back[i];
        }
        i = j;
    }
    return level;
}

int PeakFinders::cutPointIndex(const CurveView& view, double threshold)
{
    // Looks for the last group of points exactly at the threshold, groups being separated by more
    // than 20 in key. Matches at keys 5, 10, 40 and 45 give the point at 40; without such a gap
    // the first match is taken, and without a match index 0.
    QVector<int> atLevel;
    for (int i = 0; i < view.count(); ++i)
        if (view.value(i) == threshold)
            atLevel.append(i);
    if (atLevel.isEmpty())
        return 0;
    for (int j = atLevel.size() - 1; j >= 1; --j)
        if (view.key(atLevel[j]) - view.key(atLevel[j - 1]) > 20)
            return atLevel[j];
    return atLevel.first();
}

// --- Peaks ---

QVector<int> PeakFinders::peaksAboveThreshold(const CurveView& view, const QString& name,
                                              double threshold, double gapTolerance) const
{
    const int n = view.count();
    // Long curves compare a candidate with points three places away as well as with its direct
    // neighbours, so a ripple one point wide on a slope is less likely to count.
    const int d = n > m_tuning.SiWall_param1 ? 3 : 1;
    QVector<int> candidates;
    if (n < 2 * d + 1)
        return candidates;

    double base = firstCountsLevel(view);
    // Without a usable level from the back half, the background is averaged between 50% and 75% of
    // the last key.
    if (base < 0 || std::isnan(base)) {
        const double last = view.key(n - 1);
        base = BackgroundAdjustment::backgroundAverage(view, 0.5 * last, 0.75 * last);
    }
    // Must match peakLevel(), as base is compared with neighbour levels below.
    if (view.yLog)
        base = std::log10(base);

    for (int i = d; i <= n - d - 1; ++i) {
        const double v = view.value(i);
        // Written as negated comparisons so that a NaN key or value is skipped.
        if (!(view.key(i) > 20) || !(v >= threshold))
            continue;
        // Equality is allowed, so several points of a flat top can become candidates; the merge
        // below joins those within the gap.
        if (!(v >= view.value(i - 1) && v >= view.value(i + 1)))
            continue;
        const double here = peakLevel(v, view.yLog);
        const double left = peakLevel(view.value(i - d), view.yLog);
        const double right = peakLevel(view.value(i + d), view.yLog);
        if (!(here >= left && here >= right))
            continue;
        // At least one neighbour at distance d must rise above the background. With d = 1 and a
        // base of 10, the lone spike 10, 500, 10 is dropped.
        if (!(left > base || right > base))
            continue;
        candidates.append(i);
        // This early return skips the merge and the InN filter. The 100 indices returned exceed
        // the limit of PeakCountCheck, which then asks for a new threshold.
        if (candidates.size() >= peakCandidateLimit)
            return candidates;
    }

    // Each run of candidates closer than the gap gives its highest (the first of equals).
    QVector<int> merged;
    for (int c = 0; c < candidates.size(); ++c) {
        const int i = candidates[c];
        // The gap is measured from the previous candidate, not from the peak kept so far, so runs
        // can chain: keys 100, 108 and 116 with a tolerance of 10 give one peak.
        if (c > 0 && view.key(i) - view.key(candidates[c - 1]) <= gapTolerance) {
            if (view.value(i) > view.value(merged.last()))
                merged.last() = i;
        } else {
            merged.append(i);
        }
    }
    // InN curves keep only peaks up to half of the last key.
    if (name.contains(QLatin1String("InN"))) {
        const double half = view.key(n - 1) / 2;
        merged.erase(std::remove_if(merged.begin(), merged.end(),
                                    [&](int i) { return view.key(i) > half; }),
                     merged.end());
    }
    return merged;
}

QVector<int> PeakFinders::bottomPeaksAboveThreshold(const CurveView& view, double threshold,
                                                    double gapTolerance)
{
    QVector<int> candidates;
    for (int i = 1; i + 1 < view.count(); ++i) {
        const double v = view.value(i);
        if (v >= threshold && v <= view.value(i - 1) && v <= view.value(i + 1)) {
            candidates.append(i);
            if (candidates.size() >= peakCandidateLimit)
                return candidates;
        }
    }
    // Unlike the merge of upper peaks, this measures from the last kept point and keeps the first,
    // not the most extreme. Keys 100, 108 and 116 with a gap of 10 keep 100 and 116.
    QVector<int> kept;
    for (int i : candidates)
        if (kept.isEmpty() || !(view.key(i) - view.key(kept.last()) < gapTolerance))
            kept.append(i);
    return kept;
}

void PeakFinders::inPeakComparison(const CurveView& src, const QString& srcName,
                                   NumericPoints& srcPeaks, int desPeakCount) const
{
    if (srcPeaks.size() == desPeakCount)
        return;
    qCDebug(lcTrace) << "In_peakPoints_Comparison";
    if (srcPeaks.size() >= desPeakCount)
        return;
    // Reached only when the source has fewer peaks than the destination. The list is replaced by a
    // fresh search at the default In threshold; the new count need not match either.
    srcPeaks = pointsAt(src, peaksAboveThreshold(src, srcName, inThreshold(src, srcName),
                                                 m_tuning.relationship_bottomPeakGap));
    deleteTailNoisePeaks(src, srcPeaks);
}

void PeakFinders::deleteTailNoisePeaks(const CurveView& view, NumericPoints& peaks)
{
    if (view.isEmpty())
        return;
    // The middle lies between the first and last key, so for a curve not starting at 0 it differs
    // from the half used for InN.
    const double middle = (view.key(0) + view.key(view.count() - 1)) / 2;
    peaks.erase(std::remove_if(peaks.begin(), peaks.end(),
                               [&](const NumericPoint& p) { return p.key > middle; }),
                peaks.end());
}

QVector<int> PeakFinders::windowedPeaks(const CurveView& view, double boundaryLeft,
                                        double boundaryRight, int iterationGap,
                                        const QString& peakType)
{
    qCDebug(lcTrace) << "QList<QCPData> VorlixWorkbench::getPeakPoints(...) { START";
    // At least 1, since the next line divides by it and the loop advances by it.
    const int g = std::max(1, iterationGap);
    const int limit = (view.count() / g) * g;
    const bool up = peakType == QLatin1String("pointUp");
    QVector<int> found;
    // Only every g-th point is looked at, and the tail beyond a multiple of g is left out. With 10
    // points and a gap of 3, limit is 9 and the single triple tested is 0, 3, 6.
    for (int q = 0; q + 2 * g < limit; q += g) {
        if (!(view.key(q) >= boundaryLeft && view.key(q + 2 * g) <= boundaryRight))
            continue;
        const double a = view.value(q), m = view.value(q + g), b = view.value(q + 2 * g);
        // A type other than "pointUp" searches for valleys. Both comparisons are strict, so a
        // triple with equal neighbours gives nothing.
        if (up ? (m > a && m > b) : (m < a && m < b))
            found.append(q + g);
    }
    qCDebug(lcTrace) << "QList<QCPData> VorlixWorkbench::getPeakPoints(...) { END";
    return found;
}

QVector<int> PeakFinders::valleysWithTolerance(const CurveView& view, double tolerance)
{
    QVector<int> found;
    bool descending = false;
    for (int i = 0; i + 2 < view.count(); ++i) {
        const double v = view.value(i), w = view.value(i + 1);
        // A drop larger than the tolerance arms the search; smaller drops keep it armed until the
        // curve stops falling. With tolerance 2, values 10, 5, 4, 6, 7 arm at index 0 and report
        // index 2, the value 4.
        if (v - w > tolerance) {
            descending = true;
        } else if (descending) {
            if (w >= v) {
                found.append(i);
                descending = false;
            }
        } else {
            descending = false;
        }
    }
    return found;
}

QVector<int> PeakFinders::localMaxima(const CurveView& view)
{
    QVector<int> found;
    // A flat top counts once, by its left end: 1, 4, 4, 2 gives index 1.
    for (int i = 1; i + 1 < view.count(); ++i)
        if (view.value(i) >= view.value(i + 1) && view.value(i) > view.value(i - 1))
            found.append(i);
    return found;
}

QVector<int> PeakFinders::localMinima(const CurveView& view)
{
    QVector<int> found;
    // Strict on both sides, so a flat bottom gives no minimum here.
    for (int i = 1; i + 1 < view.count(); ++i)
        if (view.value(i) < view.value(i + 1) && view.value(i) < view.value(i - 1))
            found.append(i);
    return found;
}

namespace {
// The walk of the local-minimum searches: from the start in steps of
// |direction|, testing every point that has `reach` neighbours on both sides
// before the walk's limit.
template <class IsMinimum>
int walkToLocalMinimum(const CurveView& view, double startLine, int direction, int reach,
                       IsMinimum isMinimum)
{
    const int n = view.count();
    const int start = CurveSampling::firstIndexAtOrRight(view, startLine);
    // With no direction the start point itself is the answer, without a test for a minimum.
    if (direction == 0)
        return start < n ? start : -1;
    const int step = direction > 0 ? std::abs(direction) : -std::abs(direction);
    // Reaching the limit point ends the walk; it is not tested itself.
    const int rightLimit = n - reach;
    const int leftLimit = reach;
    // The start point is not tested; the walk begins one step away. With 10 points and a reach of
    // 1, it tests up to index 8 going right and down to index 2 going left.
    for (int i = start + step;; i += step) {
        if (step > 0 ? i >= rightLimit : i <= leftLimit)
            return -1;
        // A walk starting near an end may first meet points without enough neighbours on the side
        // it comes from; these are passed over rather than ending the walk.
        if (i - reach >= 0 && i + reach < n && isMinimum(i))
            return i;
    }
}
} // namespace

int PeakFinders::searchLocalMinimumSimple(const CurveView& view, double startLine, int direction)
{
    return walkToLocalMinimum(view, startLine, direction, 1, [&](int i) {
        const double v = view.value(i);
        return v <= view.value(i - 1) && v <= view.value(i + 1);
    });
}

int PeakFinders::searchLocalMinimum(const CurveView& view, double startLine, int direction)
{
    // The reach of 2 is what keeps the reads at i - 2 and i + 2 inside the view.
    return walkToLocalMinimum(view, startLine, direction, 2, [&](int i) {
        const double v = view.value(i);
        return v <= view.value(i - 1) && v <= view.value(i + 1) && v <= view.value(i - 2) &&
               v <= view.value(i + 2);
    });
}

int PeakFinders::localHighPoint(const CurveView& view, double startPos, double endPos)
{
    int best = -1;
    // Values must exceed -1 to be chosen. The strict comparison below keeps the first of equal
    // maxima, and the loop leaves out the curve's first point.
    double bestValue = -1;
    for (int i = 1; i < view.count(); ++i) {
        const double k = view.key(i);
        if (k < startPos || k > endPos)
            continue;
        if (view.value(i) > bestValue) {
            bestValue = view.value(i);
            best = i;
        }
    }
    return best;
}

int PeakFinders::siFirstLocalHigh(const CurveView& view, double startLine)
{
    const int n = view.count();
    if (n <= 0)
        return -1;
    // Scans from the right end towards startLine and keeps the rightmost of equal maxima. The last
    // point is the initial choice, so it can be returned even when it lies left of startLine.
    int best = n - 1;
    for (int i = n - 2; i >= 1 && view.key(i) >= startLine; --i)
        if (view.value(i) > view.value(best))
            best = i;
    return best;
}

bool PeakFinders::isBelowThreshold(const CurveView& view, double threshold)
{
    const int lowest = CurveSampling::lowestIndex(view);
    return lowest >= 0 && threshold > view.value(lowest);
}

// --- Edges ---

bool PeakFinders::isCorner(const CurveView& view, int i)
{
    // The angle needs both neighbours, so the end points are no corners.
    if (i <= 0 || i + 1 >= view.count())
        return false;
    return CurveSampling::angle(view.key(i - 1), view.value(i - 1), view.key(i), view.value(i),
                                view.key(i + 1), view.value(i + 1)) < cornerAngle;
}

int PeakFinders::fallingEdgeBottom(const CurveView& view, double startKey, double threshold)
{
    const int n = view.count();
    // The leftmost corner at or below the threshold wins; without one the last point is returned,
    // or -1 for an empty view.
    for (int i = 1; i + 1 < n; ++i)
        if (view.key(i) >= startKey && view.value(i) <= threshold && isCorner(view, i))
            return i;
    qCDebug(lcTrace) << "got point by lastPoint";
    return n - 1;
}

int PeakFinders::risingEdgeBottom(const CurveView& view, double startKey, double threshold)
{
    const int n = view.count();
    // Mirrors the falling edge: the corner nearest to startKey from the left wins. Without one the
    // second point is returned, or the highest index there is on shorter curves.
    for (int i = n - 1; i > 1; --i)
        if (view.key(i) <= startKey && view.value(i) <= threshold && isCorner(view, i))
            return i;
    return std::min(1, n - 1);
}

int PeakFinders::fallingEdgeTop(const CurveView& view, double startKey, double threshold)
{
    const int n = view.count();
    if (n < 2)
        return n - 1;
    // Two walks: right to the first point at or below the threshold, then back up the edge until a
    // corner or until the left neighbour is lower. With values 10, 50, 90, 60, 20 and threshold
    // 30, the first stops at 20 and the second at 90 unless a corner comes earlier.
    int j = 1;
    while (j < n - 1 && !(view.key(j) >= startKey && view.value(j) <= threshold))
        ++j;
    // When the way back passes startKey, the result is the first point left of it.
    for (; j != 1 && view.key(j) >= startKey; --j)
        if (isCorner(view, j) || view.value(j - 1) < view.value(j))
            return j;
    return j;
}

int PeakFinders::risingEdgeTop(const CurveView& view, double startKey, double threshold)
{
    const int n = view.count();
    if (n < 2)
        return n - 1;
    int j = n - 1;
    while (j > 1 && !(view.key(j) <= startKey && view.value(j) <= threshold))
        --j;
    for (; j < n - 2 && view.key(j) <= startKey; ++j)
        if (std::abs(view.value(j) - view.value(j + 1)) < 10000 || isCorner(view, j) ||
            view.value(j + 1) < view.value(j))
            return j;
    return j;
}

namespace {
// The start of the edge walks: the first point at or right of pos and the
// direction in which its left neighbour is `lower` than its right one gives
// +1 for edgeTop; 0 when the point lacks a neighbour or they are equal.
int edgeWalkStart(const CurveView& view, double pos, int* direction)
{
    const int n = view.count();
    const int p = CurveSampling::firstIndexAtOrRight(view, pos);
    *direction = 0;
    if (p <= 0 || p + 1 >= n)
        return p;
    // The direction points to the higher neighbour; edgeBottom() negates it.
    const double left = view.value(p - 1), right = view.value(p + 1);
    *direction = left < right ? 1 : (left > right ? -1 : 0);
    return p;
}

inline double edgeStepLimit(bool yLog)
{
    // On a logarithmic axis 0.05 is a factor of about 1.12: from 1000 a step to 1200 passes, one
    // to 1100 does not.
    return yLog ? 0.05 : 1000.0;
}

// The walk of both edge finders from p in the direction: on while the next
// point lies higher (climbing) or lower (descending) by the step limit at
// least and, descending, the edge does not bend at p; it ends at the curve's
// second or last point.
int edgeWalk(const CurveView& view, int p, int direction, bool climbing)
{
    const int n = view.count();
    const double e = edgeStepLimit(view.yLog);
    for (;;) {
        // Checked before the neighbours are read, so p - 1 and p + 1 stay inside the view. A walk
        // that begins at index 1 ends there at once, in either direction.
        if (p == 1 || p == n - 1)
            return p;
        const double u = peakLevel(view.value(p + direction), view.yLog) -
                         peakLevel(view.value(p), view.yLog);
        // Negated so that a NaN difference ends the walk too.
        if (climbing ? !(u >= e) : !(u <= -e))
            return p;
        if (!climbing &&
            CurveSampling::angle(view.key(p - 1), view.value(p - 1), view.key(p), view.value(p),
                                 view.key(p + 1), view.value(p + 1)) < 178.0)
            return p;
        p += direction;
    }
}
} // namespace

int PeakFinders::edgeTop(const CurveView& view, double pos)
{
    int direction = 0;
    const int p = edgeWalkStart(view, pos, &direction);
    // -1 means the start gave no direction: a neighbour is missing or both are equal.
    return direction == 0 ? -1 : edgeWalk(view, p, direction, true);
}

int PeakFinders::edgeBottom(const CurveView& view, double pos)
{
    int direction = 0;
    const int p = edgeWalkStart(view, pos, &direction);
    // Descending: towards the lower neighbour.
    return direction == 0 ? -1 : edgeWalk(view, p, -direction, false);
}

// --- Helpers ---

NumericPoints PeakFinders::pointsAt(const CurveView& view, const QVector<int>& indices)
{
    NumericPoints points;
    points.reserve(indices.size());
    // Indices outside the view, such as the -1 of a failed search, are dropped, so the result can
    // be shorter than the input.
    for (int i : indices)
        if (i >= 0 && i < view.count())
            points.append({view.key(i), view.value(i)});
    return points;
}

int PeakFinders::highestIndexFrom(const CurveView& view, double start, double end)
{
    if (view.isEmpty())
        return -1;
    const int i = CurveSampling::highestIndexBetween(view, start, end);
    if (i >= 0)
        return i;
    // When the range search gives nothing, the first point at or right of start stands in, or
    // index 0 if there is none; a view with points thus yields a valid index.
    const int first = CurveSampling::firstIndexAtOrRight(view, start);
    return first < view.count() ? first : 0;
}
