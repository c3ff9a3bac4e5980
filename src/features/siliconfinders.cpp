/*
 * Finds characteristic points on silicon curves and turns them into anchor pairs for aligning two
 * of them. The peak and wall finders scan the points of one curve, and the wall finders take
 * offsets from wallBand() and use separate rules for logarithmic and linear value axes.
 * anchorSlots() combines these finders into a fixed row of slots per area, and anchors() runs it
 * on both curves and keeps the slots filled on both sides. Missing results travel as -1 or NaN, so
 * callers must test for them before use.
 */
#include "features/siliconfinders.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <limits>

#include "features/peakshape.h"
#include "numerics/curvesampling.h"
#include "numerics/smath.h"
#include "platform/debugchannel.h"

namespace {
constexpr double siliconNaN = std::numeric_limits<double>::quiet_NaN();

// A neighbour step of this size or more ends the average around the highest point.
constexpr double highestStep = 30000.0;

// The crossing lies between points right - 1 and right, so right must be at least 1. The axis
// flags go along with the two points.
inline double siliconLevelKey(const CurveView& view, int right, double level)
{
    return SMath::getInterpolation_xPos({view.key(right - 1), view.value(right - 1)},
                                        {view.key(right), view.value(right)}, level, view.xLog,
                                        view.yLog);
}

// The first index of an anchor list, or -1 when it is empty.
inline int firstAnchor(const AnchorFinders::Indices& anchors)
{
    return anchors.isEmpty() ? -1 : int(anchors.first());
}

// The wall's rise on a log axis: the last index inside [startPos, endPos]
// whose value stands more than 0.7 decades over the point band.k2 before it;
// -1 for none.
int siliconLogWallRise(const CurveView& view, const SiliconFinders::WallBand& band, double startPos,
                       double endPos)
{
    // Scanning from the right makes the first hit the last rise. The lower bound keeps i - band.k2
    // inside the curve.
    for (int i = view.count() - 1; i > band.k2; --i) {
        const double k = view.key(i);
        if (k < startPos || k > endPos)
            continue;
        // A difference of 0.7 decades is a factor of about 5: 600 over 100 gives 0.78 and counts,
        // 400 over 100 gives 0.60 and does not.
        if (std::log10(view.value(i)) - std::log10(view.value(i - band.k2)) > 0.7)
            return i;
    }
    return -1;
}
} // namespace

// The larger limit is tested first, or dense curves would stop at the middle band. In each band k2
// is twice k1 and the tolerance is 0.05 / k1: denser points differ less from neighbour to
// neighbour, so the comparison reaches further and the allowed step shrinks. Keep these ratios
// when changing a band.
SiliconFinders::WallBand SiliconFinders::wallBand(int pointCount) const
{
    if (pointCount > m_tuning.SiWall_param2)
        return {10, 20, 0.005};
    if (pointCount > m_tuning.SiWall_param1)
        return {3, 6, 0.05 / 3};
    return {1, 2, 0.05};
}

// --- The highest points ---

double SiliconFinders::highestAverage(const CurveView& view, double highestValue)
{
    int found = -1;
    for (int i = 0; i < view.count() && found < 0; ++i)
        if (view.value(i) == highestValue)
            found = i;
    if (found < 0)
        return highestValue;
    double sum = highestValue;
    int count = 1;
    for (int i = found + 1; i < view.count() && i <= found + 10; ++i) {
        // Steps are measured between neighbours, not from the highest point, and the point behind
        // a large step is left out with all beyond it. Values 100000, 90000, 50000 average to
        // 95000, since the second step is 40000.
        if (std::abs(view.value(i) - view.value(i - 1)) >= highestStep)
            break;
        sum += view.value(i);
        ++count;
    }
    for (int i = found - 1; i >= 0 && i >= found - 10; --i) {
        if (std::abs(view.value(i) - view.value(i + 1)) >= highestStep)
            break;
        sum += view.value(i);
        ++count;
    }
    return sum / count;
}

QMultiMap<double, NumericPoint> SiliconFinders::pointsByValue(const CurveView& view)
{
    // Inserted in key order: a later insert of an equal value comes first.
    QMultiMap<double, NumericPoint> map;
    for (int i = 0; i < view.count(); ++i)
        map.insert(view.value(i), {view.key(i), view.value(i)});
    return map;
}

double SiliconFinders::highestAverageKey(const CurveView& view)
{
    // The order of pointsByValue from the top: higher value first, and of
    // equal values the smaller key first.
    const auto above = [&](int a, int b) {
        return view.value(a) > view.value(b) ||
               (view.value(a) == view.value(b) && view.key(a) < view.key(b));
    };
    int top[3] = {-1, -1, -1};
    for (int i = 0; i < view.count(); ++i) {
        int candidate = i;
        for (int& slot : top) {
            // Keeps the best three in one pass: a better candidate takes the slot and the
            // displaced index moves on to the next. Values 5, 9, 7 end as indices 1, 2, 0. The
            // test for an empty slot comes first so that above() is not given -1.
            if (slot < 0 || above(candidate, slot))
                std::swap(slot, candidate);
            if (candidate < 0)
                break;
        }
    }
    if (top[0] < 0)
        return siliconNaN;
    const double x1 = view.key(top[0]);
    double sum = x1;
    int count = 1;
    for (int k = 1; k < 3; ++k) {
        // Distance is taken from the highest point, not from the running mean: keys 100, 110, 200
        // give 105.
        if (top[k] >= 0 && std::abs(view.key(top[k]) - x1) < 30) {
            sum += view.key(top[k]);
            ++count;
        }
    }
    return sum / count;
}

// --- The silicon peak ---

bool SiliconFinders::needsSplit(const CurveView& view, double startLine) const
{
    const double level = m_tuning.SiPeakCenter_param;
    const int n = view.count();
    for (int i = CurveSampling::firstIndexAtOrRight(view, startLine);
         i + 1 < n && view.key(i) <= 1000; ++i) {
        const double v = view.value(i);
        if (v > level)
            return true;
        // Only point i is bound to key 1000; the point three places right may lie beyond it, but
        // must exist.
        if (v <= level && i + 3 < n && view.value(i + 3) <= level)
            return true;
    }
    return false;
}

double SiliconFinders::centerOfPeak(const CurveView& view, double startLine) const
{
    const double level = m_tuning.SiPeakCenter_param;
    const int n = view.count();
    const int h = PeakFinders::siFirstLocalHigh(view, startLine);
    if (h < 0)
        return siliconNaN;
    const double highKey = view.key(h);
    int falling = -1;
    // There is no break, so the last falling crossing right of the high wins. The index kept is
    // the right one of the pair, as siliconLevelKey() expects.
    for (int i = CurveSampling::firstIndexAtOrRight(view, highKey); i + 1 < n; ++i)
        if (view.value(i) > level && view.value(i + 1) <= level)
            falling = i + 1;
    int rising = -1;
    // Runs leftward and also overwrites, which leaves the leftmost rise. Only the right point of a
    // pair must lie between startLine and the high.
    for (int i = n - 1; i >= 1; --i) {
        const double k = view.key(i);
        if (k >= startLine && k <= highKey && view.value(i) > level &&
            view.value(i - 1) <= level)
            rising = i;
    }
    if (falling < 0 || rising < 0)
        return siliconNaN;
    return (siliconLevelKey(view, rising, level) + siliconLevelKey(view, falling, level)) / 2;
}

// --- The silicon wall ---

double SiliconFinders::wallTop(const CurveView& view, double startPos, double endPos) const
{
    const int n = view.count();
    const WallBand band = wallBand(n);
    if (view.yLog) {
        int j = siliconLogWallRise(view, band, startPos, endPos);
        if (j < 0)
            return -1;
        // From the rise, climbs right until two neighbours differ by no more than the tolerance,
        // or to the last point. The absolute value lets a steep fall continue the walk too.
        while (j < n - 1 &&
               std::abs(std::log10(view.value(j)) - std::log10(view.value(j + 1))) > band.tolerance)
            ++j;
        return view.key(j);
    }
    for (int i = n - 1; i > band.k2; --i) {
        const double k = view.key(i);
        if (k < startPos || k > endPos)
            continue;
        const double s = view.value(i), s1 = view.value(i - band.k1), s2 = view.value(i - band.k2);
        // On a linear axis two successive differences are added: 3000, 2600, 1900 give 400 + 700 =
        // 1100 and count as the wall. A fall counts like a rise.
        if (std::abs(s - s1) + std::abs(s1 - s2) > 1000)
            return k;
    }
    return -1;
}

double SiliconFinders::wallBottom(const CurveView& view, double startPos, double endPos) const
{
    qCDebug(lcTrace) << "in VorlixWorkbench::get_Si_WallBottomPos";
    const int n = view.count();
    const WallBand band = wallBand(n);
    if (view.yLog) {
        const int i = siliconLogWallRise(view, band, startPos, endPos);
        // Starts at the foot of the detected rise and goes left until the curve stops dropping by
        // more than the tolerance. The loop has no condition of its own; the test for j <= 2 ends
        // it, and comes before the range test so that points outside the range cannot carry j
        // below 0.
        if (i >= 0)
            for (int j = i - band.k2;; --j) {
                if (j <= 2)
                    return view.key(j);
                const double kj = view.key(j);
                if (kj < startPos || kj > endPos)
                    continue;
                const double here = view.value(j), left = view.value(j - 1);
                if (here <= left || std::log10(here) - std::log10(left) <= band.tolerance)
                    return kj;
            }
    } else {
        // On a linear axis the first examined point decides.
        for (int i = n - 1; i > band.k2; --i) {
            const double k = view.key(i);
            if (k < startPos || k > endPos)
                continue;
            // With offsets 1 and 2, values 1, 1, 5, 9 start at index 3 and walk back to index 1,
            // where the left neighbour is no longer lower. If the first examined point does not
            // rise, its own key is returned.
            if (view.value(i - band.k1) < view.value(i)) {
                int j = i - 1;
                while (j - band.k1 >= 0 && view.value(j - band.k1) < view.value(j))
                    --j;
                return view.key(j);
            }
            return k;
        }
    }
    qCDebug(lcTrace) << "return by end of function";
    return -1;
}

// --- Quantum-well index helpers ---

int SiliconFinders::mqwBottomPeakIndex(double startKey, const NumericPoints& bottomPeaks)
{
    for (int i = 0; i < bottomPeaks.size(); ++i) {
        if (bottomPeaks[i].key < startKey)
            continue;
        if (i == 0)
            return 0;
        const double toPrevious = std::abs(startKey - bottomPeaks[i - 1].key);
        const double toThis = std::abs(bottomPeaks[i].key - startKey);
        return toPrevious < toThis ? i - 1 : i;
    }
    qCDebug(lcTrace) << "InN_BottomPeakIndex not found";
    return -1;
}

int SiliconFinders::firstLocalHighInMqw(const NumericPoints& maxima,
                                        const NumericPoints& bottomPeaks)
{
    if (bottomPeaks.isEmpty())
        return -1;
    for (int i = 0; i < maxima.size(); ++i)
        if (maxima[i].key >= bottomPeaks.first().key)
            return i;
    return -1;
}

// --- Silicon anchors ---

QVector<int> SiliconFinders::anchorSlots(const CurveView& view, Area area, double lastInPeak,
                                         double firstInPeak) const
{
    const double p = lastInPeak;
    const double wall = wallBottom(view, p, 1e10);
    const int high = PeakFinders::localHighPoint(view, p, wall);
    const double highKey = high >= 0 ? view.key(high) : -1;
    const double highValue = high >= 0 ? view.value(high) : -1;
    const double t = PeakFinders::thresholdByPeakValue(highValue, 0.4, view.yLog);

    const auto oneAt = [&](double key) { return firstAnchor(AnchorFinders::one(view, key)); };
    const auto localHighKey = [&](double from, double to) {
        const int i = PeakFinders::localHighPoint(view, from, to);
        return i >= 0 ? view.key(i) : -1.0;
    };
    const auto twoAt = [&]() {
        const AnchorFinders::Indices two = AnchorFinders::two(view, highKey, t);
        // Two anchors count only together; a list of another length leaves both slots at -1.
        return two.size() == 2 ? QVector<int>{int(two[0]), int(two[1])} : QVector<int>{-1, -1};
    };

    switch (area) {
    case Area1:
        return {oneAt(localHighKey(firstInPeak, p))};
    case Area2Two:
        return twoAt();
    case Area2PeakValue:
        return {oneAt(highKey)};
    case Area2HalfHeight:
        return {oneAt(PeakShape::centerOfThreshold(view, t, NumericPoint{highKey, highValue}))};
    case Area3:
        return {oneAt(wall), oneAt(wallTop(view, 0, 1e10)), oneAt(localHighKey(p, 1e10))};
    case GroupAlign:
        // Slot order is the Area1 anchor, the Area2 pair, then wall bottom, wall top and a high.
        // This last high is searched from key 0, while Area3 starts at the last indium peak.
        return QVector<int>{oneAt(localHighKey(firstInPeak, p))} + twoAt() +
               QVector<int>{oneAt(wall), oneAt(wallTop(view, 0, 1e10)),
                            oneAt(localHighKey(0, 1e10))};
    }
    return {};
}

AnchorFinders::Indices SiliconFinders::anchors(const CurveView& src, const CurveView& des,
                                               Area area, double lastInPeak,
                                               double firstInPeak) const
{
    const QVector<int> a = anchorSlots(src, area, lastInPeak, firstInPeak);
    const QVector<int> b = anchorSlots(des, area, lastInPeak, firstInPeak);
    AnchorFinders::Indices srcHalf, desHalf;
    // Slots 5, -1, 40 and 7, 20, 44 give 5, 40, 7, 44: the source half first, then an equally long
    // destination half.
    for (int i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] < 0 || b[i] < 0)
            continue;
        srcHalf.append(a[i]);
        desHalf.append(b[i]);
    }
    return srcHalf + desHalf;
}
