/*
 * Turns the JSON objects of a service result into ArrowData items and decides which arrows a
 * client's filters let through. For arrows, the include list is compiled once, each object is
 * tested on its raw JSON values, and an ArrowData is built after that test. Y-axis items take the
 * same path without filters. The readers return null for an object they skip, and the list
 * builders leave such objects out. Nothing is kept between calls, so whoever receives an item or a
 * list must delete the items.
 */
#include "service/servicearrows.h"

#include <QDebug>

#include "arrows/arrowdata.h"
#include "platform/debugchannel.h"

namespace {

const QString startCurveKey = QStringLiteral("startCurve");
const QString endCurveKey = QStringLiteral("endCurve");

// toArray() gives an empty array for a missing key or a value that is not an array, and the empty
// check keeps first() from being called on it. For [3.5, 7] the result is 3.5.
double firstOf(const QJsonObject& object, const QString& key)
{
    const QJsonArray array = object.value(key).toArray();
    return array.isEmpty() ? 0.0 : array.first().toDouble();
}

// With a single element the first and the last are the same, so [5] reads as 5 through both
// helpers.
double lastOf(const QJsonObject& object, const QString& key)
{
    const QJsonArray array = object.value(key).toArray();
    return array.isEmpty() ? 0.0 : array.last().toDouble();
}

// Six significant digits, for debug text: 1234567 becomes "1.23457e+06". The stored values keep
// their full precision.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

void printList(const QList<ArrowData*>& list)
{
    // Leaving here saves building a text for each arrow of a long list while the debug channel is
    // off.
    if (!DebugChannel::isOn())
        return;
    qCDebug(lcTrace) << "before print Filtered Result List count: " << list.size();
    qCDebug(lcTrace) << "======== Filtered Result List ========";
    for (int i = 0; i < list.size(); ++i)
        qCDebug(lcTrace).noquote() << "List " + QString::number(i) + ": " +
                                  ServiceArrows::arrowDataToString(list.at(i));
    qCDebug(lcTrace) << "======================================";
    qCDebug(lcTrace) << "after print Filtered Result List count: " << list.size();
}

} // namespace

// Adds creator, colour and action id to what measuredArrowFromObject reads. A null from there is
// passed on, so callers must test the result.
ArrowData* ServiceArrows::arrowFromObject(const QJsonObject& object)
{
    ArrowData* arrow = measuredArrowFromObject(object);
    if (arrow) {
        arrow->setArrowCreator(object.value(QStringLiteral("arrowCreator")).toString());
        arrow->setCreatorColor(object.value(QStringLiteral("creatorColor")).toString());
        arrow->setActionId(object.value(QStringLiteral("actionId")).toInt());
    }
    return arrow;
}

ArrowData* ServiceArrows::measuredArrowFromObject(const QJsonObject& object)
{
    const QString startCurve = object.value(startCurveKey).toString();
    const QString endCurve = object.value(endCurveKey).toString();
    // Two missing names both read as empty and so compare equal; such an object is skipped as
    // well.
    if (startCurve == endCurve) {
        qCDebug(lcTrace).noquote() << "skip because startCurveName == endCurveName startKey: " +
                                  number(firstOf(object, QStringLiteral("startPos")));
        return nullptr;
    }
    auto* arrow = new ArrowData(0, nullptr, QString(), QString(), QString());
    // A position is a pair of key and value: "startPos" [10, 2] gives start key 10 and start value
    // 2.
    arrow->setStartKey(firstOf(object, QStringLiteral("startPos")));
    arrow->setStartValue(lastOf(object, QStringLiteral("startPos")));
    arrow->setEndKey(firstOf(object, QStringLiteral("endPos")));
    arrow->setEndValue(lastOf(object, QStringLiteral("endPos")));
    arrow->setStartCurveName(startCurve);
    arrow->setEndCurveName(endCurve);
    arrow->setMatchScore(object.value(QStringLiteral("matchScore")).toDouble());
    arrow->setDeduped(object.value(QStringLiteral("deduped")).toBool());
    arrow->setArrowSource(object.value(QStringLiteral("arrowSource")).toString());
    return arrow;
}

// Unlike an arrow, whose two arrays are its two end points, this item holds one array per axis.
// "YaxisRange" [0, 5] with "PosRange" [100, 200] gives a start at key 100, value 0 and an end at
// key 200, value 5.
ArrowData* ServiceArrows::yaxisFromObject(const QJsonObject& object)
{
    const QString startCurve = object.value(startCurveKey).toString();
    const QString endCurve = object.value(endCurveKey).toString();
    if (startCurve == endCurve) {
        qCDebug(lcTrace).noquote() << "skip because startCurveName == endCurveName startValue: " +
                                  number(firstOf(object, QStringLiteral("YaxisRange")));
        return nullptr;
    }
    auto* item = new ArrowData(0, nullptr, QString(), QString(), QString());
    item->setStartValue(firstOf(object, QStringLiteral("YaxisRange")));
    item->setEndValue(lastOf(object, QStringLiteral("YaxisRange")));
    item->setStartKey(firstOf(object, QStringLiteral("PosRange")));
    item->setEndKey(lastOf(object, QStringLiteral("PosRange")));
    item->setStartCurveName(startCurve);
    item->setEndCurveName(endCurve);
    item->setArrowCreator(object.value(QStringLiteral("arrowCreator")).toString());
    item->setActionId(object.value(QStringLiteral("actionId")).toInt());
    return item;
}

namespace {

// An include condition read once: each pattern with its part before the
// first "-" when it stands for a whole element.
struct Condition
{
    struct Pattern
    {
        QString text;
        bool wildcard;
        QString base;
        // An exact match wins first, with or without a wildcard. Otherwise the name is cut at its
        // first "-" and compared with base: pattern "A-*" accepts "A-12" and also plain "A", which
        // has no dash and is compared whole, but not "AB-1".
        bool matches(const QString& name) const
        {
            if (name == text)
                return true;
            if (!wildcard)
                return false;
            const int dash = name.indexOf(QLatin1Char('-'));
            return QStringView(name).left(dash < 0 ? name.size() : dash) == base;
        }
    };
    Pattern start;
    Pattern end;
};

// The "-*" may stand anywhere in the pattern, while base ends at the first "-". So "A-B-*" has the
// base "A" and accepts "A-C" too.
Condition::Pattern compiled(const QString& pattern)
{
    return {pattern, pattern.contains(QStringLiteral("-*")),
            pattern.section(QLatin1Char('-'), 0, 0)};
}

// An entry that is not an object, or lacks a name, still gives a condition. Its empty pattern
// matches an empty curve name and nothing else, so it does not widen the filter.
QVector<Condition> compiled(const QJsonArray& includeList)
{
    QVector<Condition> conditions;
    for (const QJsonValue& value : includeList) {
        const QJsonObject condition = value.toObject();
        conditions.append({compiled(condition.value(QStringLiteral("startCurveName")).toString()),
                           compiled(condition.value(QStringLiteral("endCurveName")).toString())});
    }
    return conditions;
}

bool passesCompiled(const ServiceArrows::Filters& filters, const QVector<Condition>& conditions,
                    const QString& startCurve, const QString& endCurve, double matchScore,
                    bool deduped)
{
    // A score equal to the threshold passes: with 0.8, a score of 0.8 stays and 0.79 is dropped.
    if (filters.matchScoreThreshold >= 0 && matchScore < filters.matchScoreThreshold)
        return false;
    // An empty list means no include filter, not that nothing is included. Both ends must match
    // within the same condition, in that direction: the conditions A to B and C to D let neither A
    // to D nor B to A through.
    if (!conditions.isEmpty()) {
        bool included = false;
        for (const Condition& c : conditions)
            if (c.start.matches(startCurve) && c.end.matches(endCurve)) {
                included = true;
                break;
            }
        if (!included)
            return false;
    }
    return !(filters.dedupedNeeded && deduped);
}

} // namespace

bool ServiceArrows::patternMatches(const QString& pattern, const QString& curveName)
{
    return compiled(pattern).matches(curveName);
}

// Compiles the include list on each call, which suits a single question. For a whole list,
// filteredArrows compiles it once before the loop.
bool ServiceArrows::passes(const Filters& filters, const QString& startCurve,
                           const QString& endCurve, double matchScore, bool deduped)
{
    return passesCompiled(filters, compiled(filters.includeList), startCurve, endCurve, matchScore,
                          deduped);
}

QList<ArrowData*> ServiceArrows::filteredArrows(const QJsonArray& objects, const Filters& filters)
{
    QList<ArrowData*> result;
    const QVector<Condition> conditions = compiled(filters.includeList);
    for (const QJsonValue& value : objects) {
        const QJsonObject object = value.toObject();
        const QString startCurve = object.value(startCurveKey).toString();
        const QString endCurve = object.value(endCurveKey).toString();
        // Objects with equal curve names go past the filters on purpose of this test:
        // arrowFromObject then logs the skip and returns null, so they do not reach the result
        // either.
        if (startCurve != endCurve &&
            !passesCompiled(filters, conditions, startCurve, endCurve,
                            object.value(QStringLiteral("matchScore")).toDouble(),
                            object.value(QStringLiteral("deduped")).toBool()))
            continue;
        if (ArrowData* arrow = arrowFromObject(object))
            result.append(arrow);
    }
    printList(result);
    return result;
}

// Order follows the input, but skipped objects leave no gap, so an index here need not be the
// index in the JSON array.
QList<ArrowData*> ServiceArrows::yaxisItems(const QJsonArray& objects)
{
    QList<ArrowData*> result;
    for (const QJsonValue& value : objects)
        if (ArrowData* item = yaxisFromObject(value.toObject()))
            result.append(item);
    printList(result);
    return result;
}

QString ServiceArrows::arrowDataToString(const ArrowData* arrow)
{
    if (!arrow)
        return QString();
    return QStringLiteral("startKey: ") + number(arrow->storedStartKey()) +
           QStringLiteral(" startValue: ") + number(arrow->storedStartValue()) +
           QStringLiteral(" endKey: ") + number(arrow->storedEndKey()) +
           QStringLiteral(" endValue: ") + number(arrow->storedEndValue()) +
           QStringLiteral(" startCurveName: ") + arrow->getStartCurveName() +
           QStringLiteral(" endCurveName: ") + arrow->getEndCurveName() +
           QStringLiteral(" matchScore: ") + number(arrow->getMatchScore()) +
           QStringLiteral(" deduped: ") + QString::number(arrow->isDeduped() ? 1 : 0) +
           QStringLiteral(" arrowSource: ") + arrow->getArrowSource() +
           QStringLiteral(" arrowCreator: ") + arrow->getArrowCreator();
}
