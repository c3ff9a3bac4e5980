/*
 * Works out what a user changed in a set of arrows and passes it to two callbacks, one removing
 * and one appending. revise subtracts the lists from each other both ways, then matchNear pairs a
 * vanished arrow with a new one close by, and such a pair is treated as one moved arrow. The text
 * functions word the messages shown about arrows.
 */
#include "rework/arrowrevision.h"

#include <QSet>
#include <cmath>
#include <memory>
#include <vector>

#include "arrows/arrowdata.h"

// From 100 to 200 this is 130, and from 200 to 100 it is 170, so the direction of an arrow counts.
double ArrowRevision::comparisonPoint(double startKey, double endKey)
{
    return startKey + comparisonRatio * (endKey - startKey);
}

QList<ArrowRevision::Match> ArrowRevision::matchNear(const QVector<double>& deletedPoints,
                                                     const QVector<double>& addedPoints)
{
    QList<Match> matches;
    QVector<bool> taken(addedPoints.size(), false);
    for (int d = 0; d < deletedPoints.size(); ++d) {
        for (int a = 0; a < addedPoints.size(); ++a) {
            // First come, first matched, not nearest: with deleted points 100 and 110 and an added
            // point 115, the 100 takes 115 and 110 stays unmatched. The negated test also turns
            // NaN away.
            if (taken[a] || !(std::abs(deletedPoints[d] - addedPoints[a]) <= nearTolerance))
                continue;
            taken[a] = true;
            matches.append({d, a});
            break;
        }
    }
    return matches;
}

QString ArrowRevision::summaryText(const Counts& counts)
{
    return QStringLiteral(
               "Deleted arrows: %1\nAppend arrows: %2\nNear arrows: %3\nTotal arrows: %4")
        .arg(counts.removed)
        .arg(counts.appended)
        .arg(counts.near)
        .arg(counts.total);
}

QString ArrowRevision::startNameWarning(const QString& dashId)
{
    return QStringLiteral("All arrows startName should be equal to ") + dashId;
}

QString ArrowRevision::redundancyText(const QList<RedundantArrow>& arrows)
{
    QString text = QStringLiteral("Please check redundancy arrow\n");
    for (const RedundantArrow& arrow : arrows)
        text += arrow.startCurve + QStringLiteral(" (") + QString::number(arrow.startKey, 'f', 6) +
                QStringLiteral(", ") + QString::number(arrow.endKey, 'f', 6) +
                QStringLiteral(") ") + arrow.endCurve;
    return text;
}

namespace {

QVector<double> comparisonPoints(const ArrowList& list)
{
    // Same order as the list, so an index in a Match fits both.
    QVector<double> points;
    points.reserve(list.count());
    for (const ArrowData* arrow : list.arrowList)
        points.append(arrow->getKeyByRatio(ArrowRevision::comparisonRatio));
    return points;
}

// The list without the arrows at the given indices, order kept.
ArrowList without(const ArrowList& list, const QSet<int>& indices)
{
    ArrowList rest;
    for (int i = 0; i < list.count(); ++i)
        if (!indices.contains(i))
            rest.append(list.at(i));
    return rest;
}

} // namespace

// With one service arrow deleted, one moved and two drawn, deleted holds 2 arrows and added 3. One
// pair matches, so near is 1, while 2 arrows go to removal and 3 to appending.
ArrowRevision::Counts ArrowRevision::revise(const ArrowList& current, const ArrowList& reference,
                                            const TotalLists& totals)
{
    const ArrowList deleted = reference.subtractArrowList(current);
    const ArrowList added = current.subtractArrowList(reference);
    const QList<Match> matches = matchNear(comparisonPoints(deleted), comparisonPoints(added));

    std::vector<std::unique_ptr<ArrowData>> oldPlaces;
    std::vector<std::unique_ptr<ArrowData>> newPlaces;
    QSet<int> matchedDeleted;
    QSet<int> matchedAdded;
    for (const Match& match : matches) {
        ArrowData* serviceArrow = deleted.at(match.deleted);
        ArrowData* drawn = added.at(match.added);
        // Copied before copyArrowData overwrites it, because the old place still has to be looked
        // up for removal.
        oldPlaces.emplace_back(serviceArrow->clone());
        // The moved arrow on the chart belongs to the service creator now.
        drawn->setCreatorColor(serviceArrow->getCreatorColor());
        drawn->setArrowCreator(serviceArrow->getArrowCreator());
        serviceArrow->copyArrowData(drawn);
        newPlaces.emplace_back(serviceArrow->clone());
        matchedDeleted.insert(match.deleted);
        matchedAdded.insert(match.added);
    }

    Counts counts;
    counts.near = matches.size();
    counts.total = current.count();
    ArrowList removal = without(deleted, matchedDeleted);
    for (const std::unique_ptr<ArrowData>& copy : oldPlaces)
        removal.append(copy.get());
    counts.removed = totals.removeMatching ? totals.removeMatching(removal) : 0;
    // removal still points at these copies, so it must not be used from here on.
    oldPlaces.clear();

    ArrowList appending = without(added, matchedAdded);
    // These copies end with this function; a callback that wants to keep an arrow has to copy it.
    for (const std::unique_ptr<ArrowData>& copy : newPlaces)
        appending.append(copy.get());
    counts.appended = totals.appendCopies ? totals.appendCopies(appending) : 0;
    return counts;
}
