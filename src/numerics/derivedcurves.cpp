/*
 * Computes derived values from plain point lists and returns fresh results, with no chart and no
 * state kept between calls. enhance() builds on derivative(), the two baseline methods lean on
 * CurveSampling to search and interpolate, and splineResample() leaves the fitting to CubicSpline.
 * Points must come in ascending key order, because the window search and the segment walk only
 * move forward. Input that cannot be worked on gives an empty list or nullopt, which callers check
 * before they make a graph.
 */
#include "numerics/derivedcurves.h"

#include <algorithm>
#include <cmath>

#include "numerics/cubicspline.h"
#include "numerics/curvesampling.h"

QVector<double> DerivedCurves::smooth(QVector<double> values, int passes, bool logMode)
{
    const int n = values.size();
    // The end formulas read y[1] and y[n - 2], so a single value has no neighbour to be averaged
    // with.
    if (n < 2)
        return values;
    if (logMode)
        for (double& v : values)
            v = std::log10(v);
    // Each pass writes every value from the values before it into the other
    // buffer, and the two change places.
    QVector<double> next(n);
    // One pass turns 0, 3, 6 into 1, 3, 5. In log mode the same happens to the exponents, so 1,
    // 1000, 1000000 become 10, 1000, 100000. A count of 0 or less runs no pass.
    for (int pass = 0; pass < passes; ++pass) {
        const double* y = values.constData();
        double* out = next.data();
        out[0] = (2.0 * y[0] + y[1]) / 3.0;
        for (int i = 1; i + 1 < n; ++i)
            out[i] = (y[i - 1] + y[i] + y[i + 1]) / 3.0;
        out[n - 1] = (2.0 * y[n - 1] + y[n - 2]) / 3.0;
        // After the swap the newest values are in `values` whatever the number of passes, and the
        // pointers are fetched anew at the top of the loop because the buffers have changed
        // places.
        values.swap(next);
    }
    if (logMode)
        for (double& v : values)
            v = std::pow(10.0, v);
    return values;
}

QVector<double> DerivedCurves::derivative(const NumericPoints& points, int passes)
{
    const int n = points.size();
    QVector<double> values = valuesOf(points);
    if (n < 3)
        return values;
    QVector<double> before(n);
    for (int pass = 0; pass < passes; ++pass) {
        // The assignment only shares the storage; values.data() below then detaches, so y keeps
        // reading the previous pass while out is written. Writing in place would mix old and new
        // neighbours.
        before = values;
        const double* y = before.constData();
        double* out = values.data();
        out[0] = 0.0;
        // Keys 0, 1, 3 with values 0, 2, 10 have slopes 2 and 4, so the middle point gets 3.
        // Neighbouring keys must differ, as their distance is the divisor. On a second pass the
        // points next to the ends take slopes against the zeros set there.
        for (int i = 1; i + 1 < n; ++i)
            out[i] = ((y[i] - y[i - 1]) / (points[i].key - points[i - 1].key) +
                      (y[i + 1] - y[i]) / (points[i + 1].key - points[i].key)) *
                     0.5;
        out[n - 1] = 0.0;
    }
    return values;
}

QVector<double> DerivedCurves::normalize(const QVector<double>& values, double mean, double sd,
                                         bool logMode)
{
    if (logMode) {
        mean = std::log10(mean);
        sd = std::log10(sd);
    }
    QVector<double> result(values.size());
    for (int i = 0; i < values.size(); ++i) {
        // With mean 5 and sd 2 a value of 9 becomes 2. In log mode, mean 10, sd 100 and value 1000
        // give 3 - 1 = 2, then 10^2 = 100, divided by 2, which is 50.
        double v = (logMode ? std::log10(values[i]) : values[i]) - mean;
        if (logMode)
            v = std::pow(10.0, v);
        result[i] = v / sd;
    }
    return result;
}

QVector<double> DerivedCurves::enhance(const NumericPoints& points, double factor)
{
    const QVector<double> second = derivative(points, 2);
    QVector<double> result(points.size());
    // A peak has a negative second derivative, so a positive factor raises it: value 5, second
    // derivative -2 and factor 0.5 give 6. With three points or more the ends keep their values,
    // since their second derivative is 0.
    for (int i = 0; i < points.size(); ++i)
        result[i] = points[i].value - factor * second[i];
    return result;
}

NumericPoints DerivedCurves::baseLine(const NumericPoints& points, double windowSize)
{
    const int n = points.size();
    const double w = windowSize;
    // The negated comparison also turns away NaN, which a test for w <= 0.0 would let through.
    if (n == 0 || !(w > 0.0))
        return {};
    const NumericPoint* pts = points.constData();
    const double last = pts[n - 1].key;

    NumericPoints lowest;
    // Neighbouring windows share a boundary key, so the same point can be the lowest of both;
    // comparing with the last entry is enough because the windows move upwards.
    const auto addLowest = [&](double start, double end) {
        const int i = CurveSampling::lowestIndexBetween(pts, n, start, end);
        if (i < 0)
            return;
        // One point per key; the later find of an equal key wins.
        if (!lowest.isEmpty() && lowest.last().key == pts[i].key)
            lowest.last() = pts[i];
        else
            lowest.append(pts[i]);
    };

    // Windows end at whole multiples of w. Windows without points add
    // nothing, so the walk jumps from one occupied window to the next: a
    // tiny window over a long curve costs a few windows per point.
    double k = 1.0;
    while (k * w <= last) {
        const double start = k * w - w;
        const double end = k * w;
        addLowest(start, end);
        // The next point at or after this window's end; windows before the
        // one holding it are empty (one window of margin for rounding).
        const NumericPoint* next = std::lower_bound(
            pts, pts + n, end, [](const NumericPoint& p, double key) { return p.key < key; });
        double nextK = k + 1.0;
        // With w = 10, k = 1 and the next point at key 57, floor(5.7) - 1 = 4, so the walk skips
        // windows 2 and 3 and then steps on to window 6, which holds the point.
        if (next != pts + n)
            nextK = std::max(nextK, std::floor(next->key / w) - 1.0);
        if (!(nextK > k)) // no progress left in the double's precision
            break;
        k = nextK;
    }
    // The last window is cut off at the last key: with w = 10 and a last key of 25 the loop ends
    // at k = 3, and this covers 20 to 25.
    addLowest(k * w - w, last);

    NumericPoints result;
    result.reserve(lowest.size() + 2);
    result.append(pts[0]);
    for (const NumericPoint& p : lowest)
        if (p.key != pts[0].key && p.key != last)
            result.append(p);
    // A curve of one point gives that point once. With two or more, the result starts and ends on
    // the curve's own end points, as baseLineAdjustment() requires.
    if (n > 1 || last != pts[0].key)
        result.append(pts[n - 1]);
    return result;
}

std::optional<QVector<double>> DerivedCurves::baseLineAdjustment(const NumericPoints& points,
                                                                 const NumericPoints& baseLine,
                                                                 bool logMode)
{
    if (points.isEmpty() || baseLine.size() < 2 || points.first().key != baseLine.first().key ||
        points.last().key != baseLine.last().key)
        return std::nullopt;
    QVector<double> result(points.size());
    // The cursor marks the right end of a segment, so it starts at 1 and needs two baseline
    // points. It never goes back, because the keys of both lists ascend. With baseline keys 0, 10,
    // 20, a key of 10 stays in the first segment and 12 moves to the second.
    int cursor = 1;
    for (int i = 0; i < points.size(); ++i) {
        const double x = points[i].key;
        // The segment of the baseline that holds x.
        while (x > baseLine[cursor].key && cursor + 1 < baseLine.size())
            ++cursor;
        const NumericPoint& q = baseLine[cursor - 1];
        const NumericPoint& p = baseLine[cursor];
        const double b =
            CurveSampling::interpolationYPos(q.key, q.value, p.key, p.value, x, logMode);
        const double y = points[i].value;
        // A value of 100 over a baseline of 10 gives 90, or 10 in log mode.
        result[i] = logMode ? std::pow(10.0, std::log10(y) - std::log10(b)) : y - b;
    }
    return result;
}

std::optional<NumericPoints> DerivedCurves::splineResample(const NumericPoints& points, int count,
                                                           bool logMode)
{
    if (count < 2)
        return std::nullopt;
    const QVector<double> x = keysOf(points);
    QVector<double> y = valuesOf(points);
    if (logMode)
        for (double& v : y)
            v = std::log10(v);
    CubicSpline spline;
    // This check must come before x.first() and x.last(), which need a list that is not empty.
    if (!spline.setPoints(x, y, true))
        return std::nullopt;
    const double first = x.first();
    // There is one gap fewer than points: 5 points over keys 0 to 10 are 2.5 apart. The lower
    // limit of 2 on count keeps the divisor above zero.
    const double step = (x.last() - first) / (count - 1);
    QVector<double> positions(count);
    for (int k = 0; k < count; ++k)
        positions[k] = k * step + first;
    const QVector<double> values = spline.evaluateSorted(positions);
    NumericPoints result(count);
    for (int k = 0; k < count; ++k)
        result[k] = {positions[k], logMode ? std::pow(10.0, values[k]) : values[k]};
    return result;
}

DerivedCurves::DensityMatch DerivedCurves::densityMatch(int points1, double length1, int points2,
                                                        double length2)
{
    // The denser curve is thinned to the other's density. 10 points over 5 make 2 per unit and 40
    // over 10 make 4, so the second curve goes to int(10 * 2) = 20 points. Fractions are cut off.
    const double u = points1 / length1;
    const double v = points2 / length2;
    if (v > u)
        return {2, int(length2 * u)};
    if (u > v)
        return {1, int(length1 * v)};
    return {};
}
