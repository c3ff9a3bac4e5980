#pragma once

#include <QList>
#include <QVector>

// How alike two peaks are: by their distance, and by the shape of the
// curves' derivatives around them.
class PeakSimilarity
{
public:
    // e^(0.05 * |position1 - position2|)
    static double positionWeight(double position1, double position2);

    // The values at offsets -1 ... -window from centre (nearest first), the
    // centre, then +1 ... +window; an offset beyond an end repeats the end
    // value. A window below 1 gives the centre alone; nothing for a centre
    // outside the values.
    static QList<double> windowValues(const QVector<double>& values, int centre, int window);

    // 2 S / n - 1 with S the sum of 1 - |a - b| / (2 max(|a|, |b|)) (1 for
    // equal values, zeros included): 1 for equal lists, down to -1; -1 for
    // lists of different lengths or empty.
    static double similarity(const QList<double>& list1, const QList<double>& list2);
};
