#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

class ArrowData;

// The arrows and Y-axis items of a service result, from their JSON objects.
// A missing number reads as 0, a missing text as empty, a missing flag as
// false; a position or range contributes its first and its last element.
// An object naming the same curve at both ends gives no item.
class ServiceArrows
{
public:
    // The three filters of a client's arrow list; the defaults let every
    // arrow through (a negative threshold switches the score filter off).
    struct Filters
    {
        double matchScoreThreshold = -1.0;
        QJsonArray includeList;
        bool dedupedNeeded = false;
    };

    // New arrows, without axes, owned by the caller.
    static ArrowData* arrowFromObject(const QJsonObject& object);
    // The same from the positions, curves, score, flag and source alone: no
    // creator, colour or action id (the earlier form of the reader).
    static ArrowData* measuredArrowFromObject(const QJsonObject& object);
    static ArrowData* yaxisFromObject(const QJsonObject& object);

    // Whether an arrow between these curves, with this score and flag,
    // passes: score at least the threshold, one include condition whose two
    // patterns match, not deduped when dedupe is on.
    static bool passes(const Filters& filters, const QString& startCurve, const QString& endCurve,
                       double matchScore, bool deduped);
    // A pattern is the curve name, or holds "-*" and stands for every curve
    // of the same part before the first "-".
    static bool patternMatches(const QString& pattern, const QString& curveName);

    // The arrows of the objects that pass the filters, in order. Objects that
    // fail are never turned into arrows.
    static QList<ArrowData*> filteredArrows(const QJsonArray& objects, const Filters& filters);
    static QList<ArrowData*> yaxisItems(const QJsonArray& objects);

    // The one-line debug text of an arrow.
    static QString arrowDataToString(const ArrowData* arrow);
};
