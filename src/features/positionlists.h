#pragma once

#include <QList>
#include <QString>
#include <QVector>

// Position lists: depths in increasing order, where entry i of a source list
// belongs to entry i of a destination list. The alignment by position lists
// stretches a curve interval by interval until every source depth lies on
// its destination depth.
class PositionLists
{
public:
    // Differences of neighbouring entries; empty for fewer than two.
    static QList<double> gaps(const QList<double>& positions);
    // gaps2[i] / gaps1[i]; empty when the lists differ in length or are empty.
    static QList<double> factors(const QList<double>& gaps1, const QList<double>& gaps2);
    // Every entry a number and larger than the one before.
    static bool strictlyIncreasing(const QList<double>& positions);
    // Every factor finite and above 0: a stretch that keeps the key order.
    static bool usableFactors(const QList<double>& factors);

    // Puts count - 1 copies of the list's width (last - first) in front
    // ("left") or behind ("right"), each one width beyond the current end.
    // Any other direction, or an empty list, leaves the list as it was.
    static void extendByWidth(QList<double>& list, const QString& direction, int count);
    // The same, count times, with the mean gap (last - first) / (n - 1); a
    // list of fewer than two entries stays as it was.
    static void extendByAverageWidth(QList<double>& list, const QString& direction, int count);
};

// The stretch that moves knots[k] onto its image for every k: keys left of
// the first knot stay, a key in interval k (knots[k] to knots[k + 1], the
// last interval open to the right) is stretched by factors[k] about knots[k]
// and carried along by the stretches of the intervals to its left. It is the
// result of stretching interval by interval from the right end to the left,
// computed in one pass.
class KnotStretch
{
public:
    // Needs strictly increasing knots and usable factors, one per interval
    // (further factors are not used); check with isValid().
    KnotStretch(const QList<double>& knots, const QList<double>& factors);
    bool isValid() const { return m_valid; }

    double map(double key) const;
    // Maps ascending keys in place, walking the knots once.
    void mapAscending(QVector<double>& keys) const;

private:
    double mapInInterval(double key, int interval) const;

    QVector<double> m_knots;
    QVector<double> m_factors;
    // Where each knot lands, and where the open end of the last interval does.
    QVector<double> m_images;
    double m_endImage = 0.0;
    bool m_valid = false;
};
