#pragma once

#include <QVector>
#include <optional>

// The overlap test of the tabbed background adjustment: the intervals of
// different tabs must not share depths. Intervals that only touch do not
// overlap; an interval whose right line lies left of its left line overlaps
// every interval it is compared with.
class BoundaryOverlap
{
public:
    struct Interval
    {
        double left = 0.0;
        double right = 0.0;
    };
    static bool overlaps(const Interval& a, const Interval& b);

    // One overlapping pair: interval `intervalA` of tab `tabA` and interval
    // `intervalB` of the later tab `tabB`.
    struct Overlap
    {
        int tabA = 0;
        int intervalA = 0;
        int tabB = 0;
        int intervalB = 0;
    };
    // Every pair of tabs a < b, each interval of a against each of b, in that
    // order. An interval is none while one of its lines is missing; it is
    // then not compared.
    static QVector<Overlap> find(const QVector<QVector<std::optional<Interval>>>& tabs);
};
