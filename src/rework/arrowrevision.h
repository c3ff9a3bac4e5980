#pragma once

#include <QList>
#include <QString>
#include <QVector>
#include <functional>

#include "arrows/arrowlist.h"

// What the arrows rework window carries back into the service results when
// it ends: the service arrows the user deleted, the arrows the user drew,
// and the service arrows the user moved (deleted, then drawn again close
// by), which stay service arrows at their new place. Also the texts the
// window shows about its arrows.
class ArrowRevision
{
public:
    // An arrow is compared at this share of its way from start to end.
    static constexpr double comparisonRatio = 0.3;
    // Two arrows whose comparison points lie at most this far apart (in key
    // units) are one arrow moved.
    static constexpr double nearTolerance = 20.0;

    static double comparisonPoint(double startKey, double endKey);

    struct Match
    {
        int deleted = -1;
        int added = -1;
    };
    // For each deleted point in order, the first added point not matched yet
    // that lies within the tolerance; each point is matched at most once.
    static QList<Match> matchNear(const QVector<double>& deletedPoints,
                                  const QVector<double>& addedPoints);

    struct Counts
    {
        int removed = 0;
        int appended = 0;
        int near = 0;
        int total = 0;
    };
    // "Deleted arrows: n\nAppend arrows: n\nNear arrows: n\nTotal arrows: n".
    static QString summaryText(const Counts& counts);
    // The warning when an arrow starts on a curve of another measurement.
    static QString startNameWarning(const QString& dashId);

    struct RedundantArrow
    {
        QString startCurve;
        double startKey = 0;
        double endKey = 0;
        QString endCurve;
    };
    // "Please check redundancy arrow", a line break, then per arrow
    // "start (startKey, endKey) end" with six decimals, one after another.
    static QString redundancyText(const QList<RedundantArrow>& arrows);

    // The service results as the revision changes them: each takes a list
    // and answers how many arrows it removed or appended.
    struct TotalLists
    {
        std::function<int(const ArrowList&)> removeMatching;
        std::function<int(const ArrowList&)> appendCopies;
    };
    // Compares the current arrows with the reference (the arrows as the
    // service gave them): a moved service arrow's new arrow takes over the
    // service creator and colour, its reference arrow takes the new place,
    // and the lists lose the deleted and old places and gain the drawn and
    // new places. The copies made on the way are released here.
    static Counts revise(const ArrowList& current, const ArrowList& reference,
                         const TotalLists& totals);
};
