/*
 * Finds feature points of one depth profile by scanning neighbouring points for level crossings or
 * steps. The level-based methods share one path: a scan remembers the right index of a rising and
 * a falling pair, the two crossings are interpolated, and a missing one travels on as NaN until a
 * caller replaces it or hands it out. The half-height methods first take valleys or edge bottoms
 * from PeakFinders, turn them into a level and pass that to the point form of centerOfThreshold.
 * The pot hole methods use no level and walk from right to left over three points at a time. No
 * call leaves state behind for the next.
 */
#include "features/peakshape.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <limits>

#include "features/backgroundadjustment.h"
#include "numerics/smath.h"
#include "platform/debugchannel.h"

namespace {
constexpr double shapeNaN = std::numeric_limits<double>::quiet_NaN();

// A remembered pair of neighbouring points, by the index of its right point.
struct LevelPair
{
    // The right point of a pair is at least 1, since its partner sits at right - 1; -1 therefore
    // marks a pair never remembered.
    int right = -1;
    bool isSet() const { return right > 0; }
};

// The half-open test counts a point lying exactly on the level once: for values 1, 5, 9 and t = 5
// the pair (1, 5) fails and (5, 9) passes.
bool risesThrough(const CurveView& view, int r, double t)
{
    return view.value(r - 1) <= t && t < view.value(r);
}

bool fallsThrough(const CurveView& view, int r, double t)
{
    return view.value(r - 1) >= t && t > view.value(r);
}

// Where the pair reaches the level; NaN for a pair never remembered.
double crossingKey(const CurveView& view, LevelPair pair, double t)
{
    if (!pair.isSet())
        return shapeNaN;
    const int r = pair.right;
    return SMath::getInterpolation_xPos({view.key(r - 1), view.value(r - 1)},
                                        {view.key(r), view.value(r)}, t, view.xLog, view.yLog);
}

// The rising and falling pairs of the peakIndex-th region, the pairs whose
// right point lies below minKey passed over.
void regionPairs(const CurveView& view, double t, int peakIndex, double minKey, LevelPair* rise,
                 LevelPair* fall)
{
    // Each side counts down on its own. With peakIndex 1 the first crossing is stored and the
    // second overwrites it and locks. When a side has fewer crossings than asked for, its last one
    // stays, so too large an index does not give NaN.
    int riseCounter = peakIndex, fallCounter = peakIndex;
    bool riseLocked = false, fallLocked = false;
    for (int r = 1; r + 1 < view.count(); ++r) {
        if (view.key(r) < minKey)
            continue;
        if (!riseLocked && risesThrough(view, r, t)) {
            rise->right = r;
            if (riseCounter > 0)
                --riseCounter;
            else
                riseLocked = true;
        }
        if (!fallLocked && fallsThrough(view, r, t)) {
            fall->right = r;
            // A counter starting at -1 never locks, so each later falling pair overwrites the one
            // before and the last one remains.
            if (fallCounter > 0)
                --fallCounter;
            else if (fallCounter != -1)
                fallLocked = true;
        }
    }
}

inline double shapeLevel(double value, bool yLog)
{
    return yLog ? std::log10(value) : value;
}

inline double shapeValue(double level, bool yLog)
{
    return yLog ? std::pow(10.0, level) : level;
}
} // namespace

double PeakShape::centerOfThreshold(const CurveView& view, double threshold, int peakIndex)
{
    LevelPair rise, fall;
    regionPairs(view, threshold, peakIndex, -std::numeric_limits<double>::infinity(), &rise,
                &fall);
    // The mean is taken on the keys themselves even on a logarithmic key axis: crossings at 10 and
    // 1000 give 505.
    return (crossingKey(view, rise, threshold) + crossingKey(view, fall, threshold)) / 2;
}

double PeakShape::centerOfThreshold(const CurveView& view, double threshold,
                                    const NumericPoint& peakPoint)
{
    if (threshold > peakPoint.value)
        return peakPoint.key;
    LevelPair rise, fall;
    bool riseRemembered = false, seen = false;
    for (int r = 1; r + 1 < view.count(); ++r) {
        if (!riseRemembered && risesThrough(view, r, threshold)) {
            rise.right = r;
            riseRemembered = true;
        }
        // The point is recognised by exact key equality, so its key must be taken from this view,
        // not computed.
        if (view.key(r) == peakPoint.key)
            seen = true;
        if (fallsThrough(view, r, threshold)) {
            fall.right = r;
            if (riseRemembered && seen)
                break;
            // A block that does not hold the point gives up its rising crossing.
            rise = LevelPair{};
            riseRemembered = false;
            seen = false;
        }
    }
    const double center =
        (crossingKey(view, rise, threshold) + crossingKey(view, fall, threshold)) / 2;
    return std::isfinite(center) ? center : peakPoint.key;
}

QVector<double> PeakShape::boundaryOfThreshold(const CurveView& view, double threshold,
                                               int peakIndex)
{
    qCDebug(lcTrace) << "QList<double> VorlixWorkbench::getBoundaryPos_of_threshold { START threshold="
             << threshold << "peak_index=" << peakIndex;
    // The scan has no pair to look at here, and an empty curve must not reach the key lookups
    // below.
    if (view.count() <= 2)
        return {-1, -1};
    LevelPair rise, fall;
    regionPairs(view, threshold, peakIndex, 20, &rise, &fall);
    double left = crossingKey(view, rise, threshold);
    double right = crossingKey(view, fall, threshold);
    if (!std::isfinite(left))
        left = view.key(0);
    if (!std::isfinite(right))
        right = view.key(view.count() - 1);
    qCDebug(lcTrace) << "QList<double> VorlixWorkbench::getBoundaryPos_of_threshold { END";
    return {left, right};
}

double PeakShape::centerAtHalfHeight(const CurveView& view, const QString& name,
                                     double peakThreshold, int peakIndex, double peakGap) const
{
    const QVector<int> peaks = m_finders.peaksAboveThreshold(view, name, peakThreshold, peakGap);
    if (peakIndex < 0 || peakIndex >= peaks.size())
        return 0;
    const int p = peaks[peakIndex];
    const NumericPoint peak{view.key(p), view.value(p)};
    const int r = PeakFinders::risingEdgeBottom(view, peak.key, peakThreshold);
    const int f = PeakFinders::fallingEdgeBottom(view, peak.key, peakThreshold);
    const double top = shapeLevel(peak.value, view.yLog);
    // The larger half level lies above both bottoms, so it can cut both flanks. On a logarithmic
    // axis a peak of 1e6 with bottoms 1e2 and 1e4 gives max(4, 5) = 5, a level of 1e5.
    const double half = std::max((top + shapeLevel(view.value(r), view.yLog)) / 2,
                                 (top + shapeLevel(view.value(f), view.yLog)) / 2);
    return centerOfThreshold(view, shapeValue(half, view.yLog), peak);
}

double PeakShape::centerAtHalfHeightByValleys(const CurveView& view,
                                              const NumericPoint& peakPoint) const
{
    const double x = peakPoint.key;
    int right = PeakFinders::searchLocalMinimumSimple(view, x, 1);
    if (right < 0)
        return NoRightValley;
    int left = PeakFinders::searchLocalMinimumSimple(view, x, -1);
    if (left < 0)
        return NoLeftValley;
    // On curves with more points than this the wider search replaces both indices, so a dip of a
    // single point does not end the walk; the simple search must still have succeeded first.
    if (view.count() > m_finders.tuning().SiWall_param1) {
        right = PeakFinders::searchLocalMinimum(view, x, 1);
        if (right < 0)
            return NoWideRightValley;
        left = PeakFinders::searchLocalMinimum(view, x, -1);
        if (left < 0)
            return NoWideLeftValley;
    }
    const double P = shapeLevel(peakPoint.value, view.yLog);
    const double L = shapeLevel(view.value(left), view.yLog);
    const double R = shapeLevel(view.value(right), view.yLog);
    double half = 0;
    NumericPoint reference = peakPoint;
    if (P > L && P > R) {
        half = (P + std::max(L, R)) / 2;
    } else if (P >= L && R > P) {
        half = (P + R) / 2;
        // The half level now lies above the given point, for which centerOfThreshold would return
        // the point's own key at once. The higher valley point becomes the reference, so its
        // region is measured instead.
        reference = {view.key(right), view.value(right)};
    } else if (P < L && P >= R) {
        half = (L + P) / 2;
        reference = {view.key(left), view.value(left)};
    } else {
        return NoHalfLevel;
    }
    return centerOfThreshold(view, shapeValue(half, view.yLog), reference);
}

double PeakShape::potHoleCenterFromRight(const CurveView& view)
{
    constexpr double rim = 1e6;
    double rightRim = 0, leftRim = 0;
    // Values 5e6, 5e6, 1e6, 1e6, 5e6, 5e6 at keys 0 to 50 in steps of 10 set the right rim to 40,
    // then the left rim to 10, giving 25. Until a left rim ends the walk, a further right rim
    // replaces the earlier one.
    for (int c = view.count() - 1; c >= 2; --c) {
        const double a = view.value(c - 2), b = view.value(c - 1), v = view.value(c);
        if (std::abs(a - b) > rim && std::abs(b - v) < rim && a < b)
            rightRim = view.key(c - 1);
        if (std::abs(a - b) < rim && std::abs(b - v) > rim && b > v) {
            leftRim = view.key(c - 1);
            break;
        }
    }
    return (leftRim + rightRim) / 2;
}

QVector<double> PeakShape::allPotHoleCentersFromLeft(const CurveView& view)
{
    double tol = BackgroundAdjustment::gaTolerance(view);
    // The negated test also catches NaN. No finite step in decades exceeds 1e10, so no hole opens.
    if (!(tol >= 0.005))
        tol = 1e10;
    QVector<double> centers;
    bool inside = false;
    double sum = 0;
    int count = 0;
    for (int c = view.count() - 1; c >= 2; --c) {
        const double firstKey = view.key(c - 2);
        if (firstKey < 400 || firstKey > 4000)
            continue;
        const double a = std::log10(view.value(c - 2));
        const double b = std::log10(view.value(c - 1));
        const double v = std::log10(view.value(c));
        // A right rim opens a hole; a further one inside it keeps counting.
        if (std::abs(a - b) > tol && std::abs(b - v) < tol && a < b)
            inside = true;
        if (!inside)
            continue;
        // The centre is the mean of the middle keys from rim to rim, both included, so densely
        // sampled stretches pull it towards them.
        sum += view.key(c - 1);
        ++count;
        if (std::abs(a - b) < tol && std::abs(b - v) > tol && v < b) {
            // The walk meets the rightmost hole first; prepending keeps the answer in ascending
            // key order. A hole whose left rim is not met is dropped.
            centers.prepend(sum / count);
            inside = false;
            sum = 0;
            count = 0;
        }
    }
    return centers;
}

int PeakShape::quantumWellBottom(const CurveView& view, const QString& name,
                                 double highThreshold, double lowThreshold) const
{
    const QVector<int> peaks = m_finders.peaksAboveThreshold(view, name, highThreshold, 300);
    if (peaks.isEmpty()) {
        qCDebug(lcTrace) << "says No peak above threshold: " << highThreshold;
        return -1;
    }
    // Peaks come in key order, so the first is the leftmost. Without a corner at or below
    // lowThreshold this is the curve's last point, so an index other than -1 does not prove that a
    // bottom was found.
    return PeakFinders::fallingEdgeBottom(view, view.key(peaks.first()), lowThreshold);
}
