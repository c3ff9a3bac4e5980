#pragma once

#include <QList>
#include <QVector>

#include "numerics/numericpoint.h"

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

    // Whether a peak at position lies on the curve: 0 <= position <= its
    // last key (an empty curve holds none).
    static bool liesOn(const NumericPoints& curve, double position);

    // The similarity of two derivatives around two peaks: the window values
    // of each around the key nearest to its position (keys1 and keys2 in
    // ascending order; the lower index on a tie), compared as similarity()
    // does. -1 when a nearest index falls outside its derivative.
    static double aroundPeaks(const QVector<double>& derivative1, const QVector<double>& keys1,
                              double position1, const QVector<double>& derivative2,
                              const QVector<double>& keys2, double position2, int window);

    // The same for two curves: the denser one is first resampled through its
    // spline to the other's density (DerivedCurves::densityMatch; a curve
    // the spline refuses stays as it is), then each is differentiated once.
    // -1 for a position that does not lie on its curve.
    static double ofCurves(const NumericPoints& curve1, double position1,
                           const NumericPoints& curve2, double position2, int window,
                           bool logMode);
};
