/*
 * Lists the pairs of intervals from different tabs that share depths, testing each later tab
 * against each earlier one.
 */
#include "rework/boundaryoverlap.h"

bool BoundaryOverlap::overlaps(const Interval& a, const Interval& b)
{
    const bool ordered = a.left <= a.right && b.left <= b.right;
    // 0 to 10 and 10 to 20 only touch: a.right <= b.left, so false. 20 to 10 is not ordered, so
    // true.
    return !(ordered && (a.right <= b.left || a.left >= b.right));
}

QVector<BoundaryOverlap::Overlap>
BoundaryOverlap::find(const QVector<QVector<std::optional<Interval>>>& tabs)
{
    QVector<Overlap> found;
    for (int a = 0; a < tabs.size(); ++a)
        for (int b = a + 1; b < tabs.size(); ++b)
            for (int j = 0; j < tabs.at(a).size(); ++j) {
                if (!tabs.at(a).at(j))
                    continue;
                for (int i = 0; i < tabs.at(b).size(); ++i)
                    if (tabs.at(b).at(i) && overlaps(*tabs.at(a).at(j), *tabs.at(b).at(i)))
                        found.append({a, j, b, i});
            }
    return found;
}
