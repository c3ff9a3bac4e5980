/*
 * Turns matched depth positions into a piecewise linear map: two lists become gaps, the gaps
 * become one stretch factor per interval, and knots with factors become a map that moves curve
 * keys. The validity tests serve the map's constructor, which settles all images up front, so that
 * mapping only reads them. A map built from bad input, or from fewer than two knots, holds no
 * knots and returns keys unchanged.
 */
#include "features/positionlists.h"

#include <algorithm>
#include <cmath>

namespace {
// The open right end of the last interval.
constexpr double lastIntervalEnd = 1e20;
} // namespace

QList<double> PositionLists::gaps(const QList<double>& positions)
{
    QList<double> gaps;
    for (int i = 1; i < positions.size(); ++i)
        gaps.append(positions[i] - positions[i - 1]);
    return gaps;
}

// Gaps 15, 20 against 30, 10 give factors 2 and 0.5. A zero in gaps1 yields an infinity or NaN,
// which usableFactors() turns down.
QList<double> PositionLists::factors(const QList<double>& gaps1, const QList<double>& gaps2)
{
    QList<double> factors;
    if (gaps1.size() != gaps2.size())
        return factors;
    for (int i = 0; i < gaps1.size(); ++i)
        factors.append(gaps2[i] / gaps1[i]);
    return factors;
}

bool PositionLists::strictlyIncreasing(const QList<double>& positions)
{
    for (int i = 0; i < positions.size(); ++i) {
        if (std::isnan(positions[i]))
            return false;
        if (i > 0 && !(positions[i - 1] < positions[i]))
            return false;
    }
    return true;
}

bool PositionLists::usableFactors(const QList<double>& factors)
{
    for (double f : factors)
        if (!std::isfinite(f) || !(f > 0.0))
            return false;
    return true;
}

void PositionLists::extendByWidth(QList<double>& list, const QString& direction, int count)
{
    const bool left = direction == QLatin1String("left");
    if ((!left && direction != QLatin1String("right")) || list.isEmpty())
        return;
    // Taken before the loop because the ends move with each insertion: 10, 30 extended right with
    // count 3 becomes 10, 30, 50, 70.
    const double width = list.last() - list.first();
    for (int i = 0; i < count - 1; ++i) {
        if (left)
            list.prepend(list.first() - width);
        else
            list.append(list.last() + width);
    }
}

void PositionLists::extendByAverageWidth(QList<double>& list, const QString& direction,
                                         int count)
{
    const bool left = direction == QLatin1String("left");
    if ((!left && direction != QLatin1String("right")) || list.size() < 2)
        return;
    // The list 0, 10, 30 has two gaps with mean 15, so two steps to the right add 45 and 60.
    const double width = (list.last() - list.first()) / (list.size() - 1);
    for (int i = 0; i < count; ++i) {
        if (left)
            list.prepend(list.first() - width);
        else
            list.append(list.last() + width);
    }
}

KnotStretch::KnotStretch(const QList<double>& knots, const QList<double>& factors)
{
    const int n = knots.size();
    // Zero or one knot also counts as valid, since no factor is needed then.
    m_valid = PositionLists::strictlyIncreasing(knots) && factors.size() >= n - 1 &&
              PositionLists::usableFactors(factors.mid(0, std::max(0, n - 1)));
    if (!m_valid || n < 2)
        return;
    m_knots = knots.toVector();
    m_factors = factors.mid(0, n - 1).toVector();
    m_images.resize(n);
    m_images[0] = m_knots[0];
    // Each image builds on the one before: knots 0, 10, 20 with factors 2 and 0.5 land on 0, 20,
    // 25, so key 15 goes to 20 + 0.5 * 5 = 22.5.
    for (int k = 0; k + 1 < n; ++k)
        m_images[k + 1] = m_images[k] + m_factors[k] * (m_knots[k + 1] - m_knots[k]);
    m_endImage = m_images[n - 2] + m_factors[n - 2] * (lastIntervalEnd - m_knots[n - 2]);
}

double KnotStretch::mapInInterval(double key, int interval) const
{
    if (interval < 0)
        return key;
    const int last = m_knots.size() - 2;
    // Past the open end keys are only shifted, which joins the stretched part without a jump.
    if (interval == last && key > lastIntervalEnd)
        return m_endImage + (key - lastIntervalEnd);
    return m_images[interval] + m_factors[interval] * (key - m_knots[interval]);
}

double KnotStretch::map(double key) const
{
    if (m_knots.size() < 2)
        return key;
    // The interval of the last knot at or left of the key; the last knot
    // itself belongs to the last interval.
    const int n = m_knots.size();
    int interval = int(std::upper_bound(m_knots.cbegin(), m_knots.cend(), key) - m_knots.cbegin()) - 1;
    if (interval > n - 2)
        interval = n - 2;
    return mapInInterval(key, interval);
}

// Agrees with map() for sorted keys. The walk never goes back, so a key smaller than its
// predecessors could be mapped with the terms of too late an interval.
void KnotStretch::mapAscending(QVector<double>& keys) const
{
    const int n = m_knots.size();
    if (n < 2)
        return;
    // A run of keys in one interval at a time, the interval's terms held
    // while the run is mapped.
    double* key = keys.data();
    double* const end = key + keys.size();
    while (key != end && !(*key >= m_knots[0]))
        ++key;
    for (int interval = 0; interval <= n - 2 && key != end; ++interval) {
        const bool last = interval == n - 2;
        const double next = last ? lastIntervalEnd : m_knots[interval + 1];
        const double knot = m_knots[interval];
        const double image = m_images[interval];
        const double factor = m_factors[interval];
        // The last interval takes the keys up to its open end; a key that is
        // no number stays in the interval it is met in.
        for (; key != end && (last ? !(*key > next) : !(*key >= next)); ++key)
            *key = image + factor * (*key - knot);
    }
    for (; key != end; ++key)
        *key = m_endImage + (*key - lastIntervalEnd);
}
