#pragma once

#include <QList>

// The anchors of one pair of MQW arrows: the quantum-well anchors found on
// the start curve (around the pair's first arrow) and on the end curve
// (around its second arrow) are matched one to one. When one side found
// fewer anchors, each of its anchors is placed at the same proportion of the
// other side's span and takes the other side's anchor nearest to that place.
class MqwAnchorPairing
{
public:
    // Whether the pair gives anchors; false when a proportional place is no
    // number (a side with one anchor, or equal first and last anchors). The
    // matched lists, of equal length, go to *startOut and *endOut.
    static bool matchPair(const QList<double>& startAnchors, const QList<double>& endAnchors,
                          QList<double>* startOut, QList<double>* endOut);

    // The height levels, as fractions of the main value axis range, of the
    // short arrows: arrow n takes level n mod 7.
    static double shortVersionLevel(int arrowIndex);
};
