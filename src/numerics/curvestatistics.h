#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

// Statistics of one curve over depth ranges: range statistics, the
// crossings of a horizon, the projected range Rp, the peak concentration Cp,
// the dose and the decay length, each also as a text line.
//
// P is any point with `key` and `value` members in ascending key order (the
// chart's own points or NumericPoint), so a chart curve is read in place: the
// analysis windows recompute on every boundary drag, and a copy per call would
// cost more than the walk itself. A range [a, b] includes both ends.
template <class P> class CurveStatistics
{
public:
    CurveStatistics(const P* points, int count) : m_points(points), m_count(count) {}

    int count() const { return m_count; }

    // Smallest value in [a, b]; 1e20 only when there is none, so a range of
    // values above 1e20 still gives its own minimum.
    double getMin(double a, double b) const { return extreme(a, b, 1e20, true); }
    // Largest value in [a, b]; -1e20 only when there is none.
    double getMax(double a, double b) const { return extreme(a, b, -1e20, false); }
    // The figures of the curve panel over every point: the smallest and
    // largest value, and the smallest and largest step between neighbouring
    // keys. The largest step starts from 0 and the smallest from the key
    // span; each figure is kept unless a later one is strictly beyond it, so
    // a value that is no number is passed over unless the walk starts on one.
    struct Extents
    {
        double minValue = 0, maxValue = 0, minStep = 0, maxStep = 0;
    };
    Extents extents() const
    {
        if (m_count <= 0)
            return {};
        const double first = m_points[0].value;
        Extents e{first, first, m_points[m_count - 1].key - m_points[0].key, 0};
        for (int i = 0; i < m_count; ++i) {
            const double v = m_points[i].value;
            e.maxValue = std::max(e.maxValue, v);
            e.minValue = std::min(e.minValue, v);
            if (i + 1 == m_count)
                break;
            const double d = m_points[i + 1].key - m_points[i].key;
            e.maxStep = std::max(e.maxStep, d);
            e.minStep = std::min(e.minStep, d);
        }
        return e;
    }
    // NaN for a range without points.
    double getMean(double a, double b) const
    {
        const Span r = span(a, b);
        double sum = 0.0;
        for (int i = r.first; i < r.end; ++i)
            sum += m_points[i].value;
        return sum / (r.end - r.first);
    }
    // Sample standard deviation (divisor n - 1): -0 for a range without
    // points, NaN for a single point.
    double getSD(double a, double b) const
    {
        const double mean = getMean(a, b);
        const Span r = span(a, b);
        double sum = 0.0;
        for (int i = r.first; i < r.end; ++i) {
            const double d = m_points[i].value - mean;
            sum += d * d;
        }
        return std::sqrt(sum / (r.end - r.first - 1));
    }
    // In percent of the mean.
    double getRSD(double a, double b) const { return getSD(a, b) / getMean(a, b) * 100.0; }

    // The first and the last point in [min(a, b), max(a, b)]; the same point
    // twice when only one lies there, none for an empty range.
    QList<P> getDataListBetween(double a, double b) const
    {
        const Span r = span(std::min(a, b), std::max(a, b));
        if (r.first == r.end)
            return {};
        return {m_points[r.first], m_points[r.end - 1]};
    }

    // Depth over which the signal falls by one decade between the first and
    // the last point of the range; 0 for an empty range.
    double getDecayLength(double a, double b) const
    {
        const QList<P> ends = getDataListBetween(a, b);
        if (ends.isEmpty())
            return 0.0;
        return (ends[1].key - ends[0].key) / std::log10(ends[0].value / ends[1].value);
    }

    // One search of the horizon (the curve's maximum in the range times
    // percentage) and all that follows from it: the keys of the left and the
    // right crossing (each moved by its shift in points), Rp their midpoint
    // and Cp the mean of the five values around the point nearest to Rp.
    // The crossings and Cp are searched on smoothed when given; without a
    // crossing all four are NaN.
    struct RpResult
    {
        double leftKey;
        double rightKey;
        double rp;
        double cp;
    };
    RpResult getRpResult(double leftBoundary, double rightBoundary, double percentage, int lShift,
                         int rShift, const CurveStatistics* smoothed = nullptr) const
    {
        return smoothed
                   ? rpResult(leftBoundary, rightBoundary, percentage, lShift, rShift, *smoothed)
                   : rpResult(leftBoundary, rightBoundary, percentage, lShift, rShift, *this);
    }
    // The same with the smoothed points held in another point type.
    template <class Q>
    RpResult getRpResult(double leftBoundary, double rightBoundary, double percentage, int lShift,
                         int rShift, const CurveStatistics<Q>& smoothed) const
    {
        return rpResult(leftBoundary, rightBoundary, percentage, lShift, rShift, smoothed);
    }

    // The parts of that result one at a time.
    QList<double> getRp_LRPosList(double leftBoundary, double rightBoundary, double percentage,
                                  int lShift, int rShift,
                                  const CurveStatistics* smoothed = nullptr) const
    {
        const RpResult r =
            getRpResult(leftBoundary, rightBoundary, percentage, lShift, rShift, smoothed);
        return {r.leftKey, r.rightKey};
    }
    template <class Q>
    QList<double> getRp_LRPosList(double leftBoundary, double rightBoundary, double percentage,
                                  int lShift, int rShift, const CurveStatistics<Q>& smoothed) const
    {
        const RpResult r =
            getRpResult(leftBoundary, rightBoundary, percentage, lShift, rShift, smoothed);
        return {r.leftKey, r.rightKey};
    }
    double getRp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                 int rShift, const CurveStatistics* smoothed = nullptr) const
    {
        return getRpResult(leftBoundary, rightBoundary, percentage, lShift, rShift, smoothed).rp;
    }
    template <class Q>
    double getRp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                 int rShift, const CurveStatistics<Q>& smoothed) const
    {
        return getRpResult(leftBoundary, rightBoundary, percentage, lShift, rShift, smoothed).rp;
    }
    // A neighbour beyond an end repeats the outermost one that exists.
    double getCp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                 int rShift, const CurveStatistics* smoothed = nullptr) const
    {
        return getRpResult(leftBoundary, rightBoundary, percentage, lShift, rShift, smoothed).cp;
    }
    template <class Q>
    double getCp(double leftBoundary, double rightBoundary, double percentage, int lShift,
                 int rShift, const CurveStatistics<Q>& smoothed) const
    {
        return getRpResult(leftBoundary, rightBoundary, percentage, lShift, rShift, smoothed).cp;
    }

    // Index of the point whose key is nearest to key (the later one of two
    // equally near); -1 for a curve without points.
    int nearestIndex(double key) const
    {
        const int n = m_count;
        if (n == 0)
            return -1;
        const int p = int(std::lower_bound(m_points, m_points + n, key,
                                           [](const P& pt, double k) { return pt.key < k; }) -
                          m_points);
        if (p == 0)
            return 0;
        if (p == n)
            return n - 1;
        return std::abs(m_points[p].key - key) <= std::abs(m_points[p - 1].key - key) ? p : p - 1;
    }
    const P* points() const { return m_points; }

    // Trapezoid integral over [a, b] above the background, each interval
    // counted only where its trapezoid lies above the background rectangle;
    // depths are converted from unit to cm.
    double getDose(double a, double b, double background, const QString& unit) const
    {
        const double f = toCentimetres(unit);
        double dose = 0.0;
        const Span r = span(a, b);
        for (int i = std::max(r.first, 1); i < r.end; ++i) {
            const double d = m_points[i].key - m_points[i - 1].key;
            const double s =
                d * (m_points[i].value + m_points[i - 1].value) * 0.5 * f - d * background * f;
            if (s > 0.0)
                dose += s;
        }
        return dose;
    }

    // The factor that turns a depth in unit ("Å", "nm", "um", "cm") into
    // centimetres, formed like the depth unit's own conversions (factor of the
    // target over factor of the source, per micrometre); 1 for any other name.
    static double toCentimetres(const QString& unit)
    {
        double perMicrometre;
        if (unit == QString(QChar(0x00C5)))
            perMicrometre = 10000.0;
        else if (unit == QLatin1String("nm"))
            perMicrometre = 1000.0;
        else if (unit == QLatin1String("um"))
            perMicrometre = 1.0;
        else if (unit == QLatin1String("cm"))
            perMicrometre = 0.0001;
        else
            return 1.0;
        return 0.0001 / perMicrometre;
    }

    QString getMinString(double a, double b) const { return line("Min: ", getMin(a, b)); }
    QString getMaxString(double a, double b) const { return line("Max: ", getMax(a, b)); }
    QString getMeanString(double a, double b) const { return line("Mean: ", getMean(a, b)); }
    QString getSDString(double a, double b) const { return line("SD: ", getSD(a, b)); }
    QString getRSDString(double a, double b) const
    {
        return QLatin1String("RSD: ") + QString::number(getRSD(a, b), 'e', 3) +
               QLatin1String("%\n");
    }
    // "Rp: " and Rp with 2 decimals, the unit and a line end; empty without a crossing.
    static QString rpText(double rp, const QString& unit)
    {
        if (std::isnan(rp))
            return QString();
        return QLatin1String("Rp: ") + QString::number(rp, 'f', 2) + QLatin1Char(' ') + unit +
               QLatin1Char('\n');
    }
    // "Cp: " and Cp in exponent notation; empty without a crossing.
    static QString cpText(double cp)
    {
        if (std::isnan(cp))
            return QString();
        return QLatin1String("Cp: ") + QString::number(cp, 'e', 2) +
               QLatin1String(" [atoms/cm3]\n");
    }
    QString getRpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, const CurveStatistics* smoothed, const QString& unit) const
    {
        return rpText(getRp(leftBoundary, rightBoundary, percentage, lShift, rShift, smoothed),
                      unit);
    }
    template <class Q>
    QString getRpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, const CurveStatistics<Q>& smoothed, const QString& unit) const
    {
        return rpText(getRp(leftBoundary, rightBoundary, percentage, lShift, rShift, smoothed),
                      unit);
    }
    // Empty without a crossing.
    QString getCpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, const CurveStatistics* smoothed) const
    {
        return cpText(getCp(leftBoundary, rightBoundary, percentage, lShift, rShift, smoothed));
    }
    template <class Q>
    QString getCpString(double leftBoundary, double rightBoundary, double percentage, int lShift,
                        int rShift, const CurveStatistics<Q>& smoothed) const
    {
        return cpText(getCp(leftBoundary, rightBoundary, percentage, lShift, rShift, smoothed));
    }
    QString getDoseString(double a, double b, double background, const QString& unit) const
    {
        return QLatin1String("Dose: ") + QString::number(getDose(a, b, background, unit), 'e', 2) +
               QLatin1String(" [atoms/cm2]\n");
    }
    QString getDecayLengthString(double a, double b, const QString& unit) const
    {
        return QLatin1String("Decay Length: ") + QString::number(getDecayLength(a, b), 'e', 3) +
               QLatin1Char(' ') + unit + QLatin1String("/decade");
    }

private:
    template <class> friend class CurveStatistics;

    // The smallest (or largest) value in [a, b], values that are no numbers
    // passed over; `none` for a range without points.
    double extreme(double a, double b, double none, bool smallest) const
    {
        const Span r = span(a, b);
        if (r.first == r.end)
            return none;
        double result = m_points[r.first].value;
        for (int i = r.first + 1; i < r.end; ++i) {
            const double v = m_points[i].value;
            if (std::isnan(result) || (smallest ? v < result : v > result))
                result = v;
        }
        return result;
    }

    // The crossings of this curve's horizon, searched on walked (this curve
    // or its smoothed form), and Rp and Cp from them.
    template <class Q>
    RpResult rpResult(double leftBoundary, double rightBoundary, double percentage, int lShift,
                      int rShift, const CurveStatistics<Q>& walked) const
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double horizon = getMax(leftBoundary, rightBoundary) * percentage;
        const Q* pts = walked.m_points;
        const auto r = walked.span(leftBoundary, rightBoundary);
        // A crossing lies between points i - 1 and i; the nearer of the two
        // counts. The first crossing is searched from the left, the last one
        // from the right, so the stretch between them is never walked.
        const auto crossing = [&](int i) {
            return (horizon - pts[i - 1].value) * (horizon - pts[i].value) < 0.0;
        };
        const auto nearer = [&](int i) {
            return std::abs(horizon - pts[i - 1].value) < std::abs(horizon - pts[i].value) ? i - 1
                                                                                           : i;
        };
        int first = std::max(r.first, 1);
        while (first < r.end && !crossing(first))
            ++first;
        if (first >= r.end)
            return {nan, nan, nan, nan};
        int last = r.end - 1;
        while (last > first && !crossing(last))
            --last;
        const int left = nearer(first);
        const int right = nearer(last);
        const auto shifted = [&walked](int index, int shift) {
            const qint64 moved = qint64(index) + shift;
            return int(std::clamp<qint64>(moved, 0, walked.m_count - 1));
        };
        RpResult result;
        result.leftKey = pts[shifted(left, lShift)].key;
        result.rightKey = pts[shifted(right, rShift)].key;
        result.rp = (result.leftKey + result.rightKey) * 0.5;
        result.cp = cpAround(result.rp, walked);
        return result;
    }

    template <class Q> static double cpAround(double rp, const CurveStatistics<Q>& used)
    {
        if (std::isnan(rp) || used.m_count == 0)
            return std::numeric_limits<double>::quiet_NaN();
        const Q* pts = used.m_points;
        const int n = used.m_count;
        const int c = used.nearestIndex(rp);
        const auto at = [&](int i) { return pts[std::clamp(i, 0, n - 1)].value; };
        return (at(c) + at(c - 1) + at(c + 1) + at(c - 2) + at(c + 2)) / 5.0;
    }

    // The points with a <= key <= b are [first, end): the keys ascend, so the
    // ends are searched and only the range itself is walked.
    struct Span
    {
        int first = 0;
        int end = 0;
    };
    Span span(double a, double b) const
    {
        if (!(a <= b))
            return {};
        const P* lo = std::lower_bound(m_points, m_points + m_count, a,
                                       [](const P& p, double k) { return p.key < k; });
        const P* hi = std::upper_bound(lo, m_points + m_count, b,
                                       [](double k, const P& p) { return k < p.key; });
        return {int(lo - m_points), int(hi - m_points)};
    }
    static QString line(const char* label, double v)
    {
        return QLatin1String(label) + QString::number(v, 'e', 3) + QLatin1Char('\n');
    }

    const P* m_points;
    int m_count;
};
