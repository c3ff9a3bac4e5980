/*
 * Finds, averages and measures points of a curve seen through a CurveView, whose keys must ascend
 * because the lookups bisect them. Two bisections, keysBefore and nearestBy, carry the index
 * functions; interpolation, range averages and range extremes then start from those indices.
 * Nothing is kept between calls. The mark for "no answer" varies: -1 from the searches for a
 * nearest or extreme point, false from nearestInterval, NaN from the averages over values, but
 * -1.0 from valueAt and nearbyPosAverage.
 */
#include "numerics/curvesampling.h"

#include <algorithm>
#include <limits>

#include "numerics/smath.h"

namespace {
constexpr double samplingNaN = std::numeric_limits<double>::quiet_NaN();

// The number of keys below x (strict) or at most x, by bisection over any
// ascending sequence.
template <class KeyAt> int keysBefore(int n, KeyAt keyAt, double x, bool includeEqual)
{
    // Keys before lo are counted and keys from hi on are not, until the two meet. For keys 1, 2,
    // 2, 3 and x = 2 the strict count is 1 and the inclusive one 3.
    int lo = 0, hi = n;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const double k = keyAt(mid);
        if (k < x || (includeEqual && k == x))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// Bisection that stops at a key equal to x, else when the bracket has closed
// to two neighbours, then takes the nearer of the two (the lower on a tie).
// Among repeated keys it answers the one the halving meets first.
template <class KeyAt> int nearestBy(int n, KeyAt keyAt, double x)
{
    if (n <= 0)
        return -1;
    int lo = 0, hi = n - 1;
    for (;;) {
        const int mid = lo + (hi - lo) / 2;
        // With hi = lo + 1 the middle is lo itself, so the bracket could not shrink further;
        // without this exit the loop would not end. Keys 0, 1, 10 with x = 2 close to the pair 1
        // and 10 and give index 1.
        if (lo >= hi || mid == lo || mid == hi)
            return std::abs(keyAt(lo) - x) <= std::abs(keyAt(hi) - x) ? lo : hi;
        const double k = keyAt(mid);
        if (k == x)
            return mid;
        if (x < k)
            hi = mid;
        else
            lo = mid;
    }
}

// The index of the best point inside [start, end]; `better(a, b)` says a
// beats b. Values that are no numbers never count.
template <class Better>
int bestIndexBetween(const CurveView& view, double start, double end, Better better)
{
    int best = -1;
    for (int i = CurveSampling::firstIndexAtOrRight(view, start);
         i < view.count() && view.key(i) <= end; ++i) {
        const double v = view.value(i);
        if (std::isnan(v))
            continue;
        // Only a strictly better value replaces the best, so the leftmost of equal values wins.
        // The result stays -1 when the range holds no usable value.
        if (best < 0 || better(v, view.value(best)))
            best = i;
    }
    return best;
}
} // namespace

double CurveSampling::interpolationYPos(double x1, double y1, double x2, double y2, double x,
                                        bool yLog)
{
    // The position axis is taken as linear here (the false), whereas valueAt passes on the view's
    // own xLog.
    return SMath::getInterpolation_yPos({x1, y1}, {x2, y2}, x, false, yLog);
}

double CurveSampling::slope(double k1, double v1, double k2, double v2, bool valueLog)
{
    // With a logarithmic value axis the slope is in decades per key unit: 100 at key 1 and 1000 at
    // key 2 give (2 - 3) / (1 - 2) = 1.
    if (valueLog) {
        v1 = std::log10(v1);
        v2 = std::log10(v2);
    }
    return (v1 - v2) / (k1 - k2);
}

int CurveSampling::nearestPointIndex(const CurveView& view, double x)
{
    return nearestBy(view.count(), [&](int i) { return view.key(i); }, x);
}

int CurveSampling::nearestIndex(const QVector<double>& sortedKeys, double x)
{
    return nearestBy(sortedKeys.size(), [&](int i) { return sortedKeys[i]; }, x);
}

bool CurveSampling::nearestInterval(const CurveView& view, double x, int* first, int* second)
{
    const int n = view.count();
    if (n <= 0)
        return false;
    int a, b;
    // At or left of the first key, and right of the last, both indices name the same end point.
    // This also keeps the steps below in range: x lies above key 0, so i - 1 exists when x <=
    // key(i), and x is at most the last key, so i + 1 exists otherwise.
    if (x <= view.key(0)) {
        a = b = 0;
    } else if (x > view.key(n - 1)) {
        a = b = n - 1;
    } else {
        const int i = nearestPointIndex(view, x);
        // For keys 0, 10, 20, x = 12 has nearest index 1 and lies right of it, giving 1 and 2; x =
        // 10 gives 0 and 1.
        if (x <= view.key(i)) {
            a = i - 1;
            b = i;
        } else {
            a = i;
            b = i + 1;
        }
    }
    if (first)
        *first = a;
    if (second)
        *second = b;
    return true;
}

double CurveSampling::valueAt(const CurveView& view, double x)
{
    int a = 0, b = 0;
    if (!nearestInterval(view, x, &a, &b))
        return -1.0;
    // Equal keys arise outside the curve, where a and b are one point and the end value is held,
    // and between repeated keys, where interpolating would divide by a zero width.
    if (view.key(a) == view.key(b))
        return view.value(b);
    return SMath::getInterpolation_yPos({view.key(a), view.value(a)}, {view.key(b), view.value(b)},
                                        x, view.xLog, view.yLog);
}

int CurveSampling::firstIndexAtOrRight(const CurveView& view, double x)
{
    // Equals the point count when every key is below x, so callers test the index against count()
    // before reading.
    return keysBefore(view.count(), [&](int i) { return view.key(i); }, x, false);
}

int CurveSampling::firstIndexRightOf(const CurveView& view, double line)
{
    return keysBefore(view.count(), [&](int i) { return view.key(i); }, line, true);
}

int CurveSampling::lastIndexAtOrLeft(const CurveView& view, double line)
{
    // Gives -1 when every key lies right of the line, or when there are no points.
    return firstIndexRightOf(view, line) - 1;
}

double CurveSampling::averageBetween(const CurveView& view, double left, double right)
{
    double sum = 0.0;
    int count = 0;
    for (int i = firstIndexAtOrRight(view, left); i < view.count() && view.key(i) <= right; ++i) {
        sum += view.value(i);
        ++count;
    }
    // Each point weighs the same, however unevenly the keys are spaced; both limits are inclusive.
    return count > 0 ? sum / count : samplingNaN;
}

int CurveSampling::highestIndex(const CurveView& view)
{
    // Index 0 is the starting best, which needs at least one point; ties keep the lower index.
    int best = view.isEmpty() ? -1 : 0;
    for (int i = 1; i < view.count(); ++i)
        if (view.value(i) > view.value(best))
            best = i;
    return best;
}

int CurveSampling::lowestIndex(const CurveView& view)
{
    int best = view.isEmpty() ? -1 : 0;
    for (int i = 1; i < view.count(); ++i)
        if (view.value(i) < view.value(best))
            best = i;
    return best;
}

int CurveSampling::highestIndexBetween(const CurveView& view, double start, double end)
{
    return bestIndexBetween(view, start, end, [](double a, double b) { return a > b; });
}

int CurveSampling::lowestIndexBetween(const CurveView& view, double start, double end)
{
    return bestIndexBetween(view, start, end, [](double a, double b) { return a < b; });
}

double CurveSampling::lowestValue(const CurveView& view)
{
    if (view.isEmpty())
        return samplingNaN;
    // Values below 1 count as 1, so 0, 5, 20 give 1 and the result is never below 1.
    double lowest = std::max(view.value(0), 1.0);
    for (int i = 1; i < view.count(); ++i)
        lowest = std::min(lowest, std::max(view.value(i), 1.0));
    return lowest;
}

double CurveSampling::verticalGap(double a, double b, bool yLog)
{
    return yLog ? std::abs(std::log10(a) - std::log10(b)) : std::abs(a - b);
}

bool CurveSampling::isReallyClose(double a, double b, bool yLog)
{
    // The limit is inclusive and depends on the axis: 5 units on a linear one, 0.05 decades on a
    // logarithmic one, where 100 and 112 are close but 100 and 113 are not.
    return verticalGap(a, b, yLog) <= (yLog ? 0.05 : 5.0);
}

double CurveSampling::nearbyPosAverage(const CurveView& view, int i, int times)
{
    if (times < 0 || i < 0 || i >= view.count())
        return -1.0;
    // The window reaches back from i only and is cut at the start of the curve: i = 1 with times =
    // 3 averages two keys, and the divisor follows that shorter window.
    const int first = std::max(0, i - times);
    double sum = 0.0;
    for (int j = first; j <= i; ++j)
        sum += view.key(j);
    return sum / (i - first + 1);
}

double CurveSampling::centerOfFlatBowl(const CurveView& view, int i)
{
    const int n = view.count();
    if (i < 0 || i >= n)
        return samplingNaN;
    const double base = view.value(i);
    // Used when all nine steps stay flat; the clamp keeps the tenth point inside the curve.
    int end = std::min(i + 10, n - 1);
    for (int step = 1; step <= 9; ++step) {
        const int j = i + step;
        if (j >= n) {
            end = n - 1;
            break;
        }
        const double v = view.value(j);
        // The bowl goes on while a value is close to the base and not above it. On a linear axis
        // with base 100, 96 continues, while 94 or 101 ends it, and that first point outside
        // becomes the right edge.
        if (!(isReallyClose(base, v, view.yLog) && base >= v)) {
            end = j;
            break;
        }
    }
    return (view.key(i) + view.key(end)) * 0.5;
}

double CurveSampling::angle(double ax, double ay, double bx, double by, double cx, double cy)
{
    const auto atLeastOne = [](double v) { return v < 1.0 ? 1.0 : v; };
    ax = atLeastOne(ax);
    ay = atLeastOne(ay);
    bx = atLeastOne(bx);
    by = atLeastOne(by);
    cx = atLeastOne(cx);
    cy = atLeastOne(cy);
    const double a = std::hypot(bx - ax, by - ay);
    const double b = std::hypot(cx - bx, cy - by);
    const double c = std::hypot(cx - ax, cy - ay);
    // Law of cosines for the angle at b, opposite side c. Points (1,1), (4,1), (4,5) have sides 3,
    // 4 and 5, so the cosine is 0 and the result 90 degrees; a straight run through b gives 180.
    double cosine = (a * a + b * b - c * c) / (2.0 * a * b);
    // Rounding can carry a straight line just past -1, where acos has no value.
    if (cosine < -1.0)
        cosine = -1.0;
    else if (cosine > 1.0)
        cosine = 1.0;
    return std::acos(cosine) * 57.29577951308232;
}

double CurveSampling::mean(const QVector<double>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    // The empty case is tested before dividing, so no 0 / 0 is computed.
    return values.isEmpty() ? samplingNaN : sum / values.size();
}
