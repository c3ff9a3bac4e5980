/*
 * Carries the key shift of one action's arrows over to the arrows that end on the curve it moves,
 * and takes such shifts back again. Arrows are grouped by the dash id of their start or end curve
 * and sorted; one group's start and end keys then become the knots of a piecewise-linear map for
 * another group's keys. The groups share their arrow records, so a step reads keys as earlier
 * steps left them and the order of actions matters. The rewind swaps the knot columns and walks
 * the actions backwards.
 */
#include "arrows/arrowgrouping.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "arrows/arrowdata.h"

namespace {

// A missing member, a value that is no array and an empty array give 0.
double firstOf(const QJsonObject& object, const QString& key)
{
    const QJsonArray array = object.value(key).toArray();
    return array.isEmpty() ? 0.0 : array.first().toDouble();
}

double lastOf(const QJsonObject& object, const QString& key)
{
    const QJsonArray array = object.value(key).toArray();
    return array.isEmpty() ? 0.0 : array.last().toDouble();
}

// Keys walked segment by segment through the knots (from[i], to[i]) with
// their factors; a key that fails a segment's bounds ends that segment. Keys
// left after the last segment follow it continued (lo, factor and base of
// the last one), results of exactly 0 dropped. Without a segment nothing
// maps.
QList<double> mapThroughKnots(const QList<double>& keys, const QList<double>& from,
                              const QList<double>& to, const QList<double>& factors,
                              bool continueFromLastKnot)
{
    // With from 0, 10, 20, to 0, 12, 21 and factors 1.2 and 0.9, key 15 gives (15 - 10) * 0.9 + 12
    // = 16.5. Keys and segments are walked together, so both must ascend: a key that fits no
    // segment holds back the keys after it.
    QList<double> mapped;
    mapped.reserve(keys.size());
    int next = 0;
    double lo = 0;
    double factor = 0;
    double base = 0;
    for (int i = 1; i < from.size(); ++i) {
        lo = from[i - 1];
        const double hi = from[i];
        factor = factors.value(i - 1);
        base = to[i - 1];
        while (next < keys.size() && keys[next] >= lo && keys[next] < hi) {
            mapped.append((keys[next] - lo) * factor + base);
            ++next;
        }
    }
    if (continueFromLastKnot && from.size() > 1) {
        // The same line, measured from its far knot.
        lo = from.last();
        base = to.last();
    }
    // In the example above key 30 gives (30 - 10) * 0.9 + 12 = 30, or (30 - 20) * 0.9 + 21 = 30
    // from the far knot. A dropped 0 leaves fewer results than keys.
    for (; next < keys.size(); ++next) {
        const double value = (keys[next] - lo) * factor + base;
        if (value != 0)
            mapped.append(value);
    }
    return mapped;
}

bool beginsWithAGroupOfTheOrder(const QString& dashId)
{
    const QStringList& order = ArrowGrouping::rewindOrder();
    for (int i = 1; i < order.size(); ++i)
        if (dashId.startsWith(order.at(i)))
            return true;
    return false;
}

} // namespace

const QString& ArrowGrouping::pooledGroupKey()
{
    static const QString key = QStringLiteral("POSITIVE_ION");
    return key;
}

QString ArrowGrouping::groupKeyOf(const QString& dashId)
{
    static const QString ownGroups = QStringLiteral("IVX12345");
    // The first character decides, but the whole id becomes the key: "1" and "10" are separate
    // groups, while "6" and an empty id are pooled.
    if (!dashId.isEmpty() && ownGroups.contains(dashId.at(0)))
        return dashId;
    return pooledGroupKey();
}

QMap<QString, ArrowList> ArrowGrouping::getArrowGroupedBy(const QString& curveType,
                                                          const ArrowList& arrowList)
{
    const bool byStart = curveType == QLatin1String("StartCurveId");
    QMap<QString, ArrowList> groups;
    for (ArrowData* arrow : arrowList.arrowList) {
        const QString name = byStart ? arrow->getStartCurveName() : arrow->getEndCurveName();
        groups[groupKeyOf(ArrowList::dashIdOf(name))].append(arrow);
    }
    return groups;
}

QMap<QString, ArrowList>
ArrowGrouping::sortArrowList_inCurveIdMap(QMap<QString, ArrowList> curveIdMap,
                                          const QString& sortType)
{
    for (auto it = curveIdMap.begin(); it != curveIdMap.end(); ++it) {
        if (sortType == QLatin1String("startPos"))
            it->sortByStartKey();
        else if (sortType == QLatin1String("endPos"))
            it->sortByEndKey();
        else
            it->sortByCenterKey();
    }
    return curveIdMap;
}

void ArrowGrouping::fineTuningEffectedList_byArrowList(ArrowList effectedList, ArrowList arrowList)
{
    if (effectedList.isEmpty() || arrowList.isEmpty())
        return;
    // The leading 0 adds the knot (0, 0), so a single arrow already forms a segment and keys
    // before the first arrow are scaled from the origin.
    const QList<double> starts = QList<double>{0.0} + arrowList.getStartKeyList();
    const QList<double> ends = QList<double>{0.0} + arrowList.getEndKeyList();
    const QList<double> mapped = mapThroughKnots(effectedList.getEndKeyList(), starts, ends,
                                                 arrowList.getFactorList_startToEnd(true), false);
    // effectedList is a copy, but its records are shared, so the new keys reach the caller's
    // arrows.
    if (!mapped.isEmpty())
        effectedList.setEndKeys(mapped);
}

void ArrowGrouping::rewindTuningEffectedList_byRewindList(ArrowList effectedList,
                                                          ArrowList rewindList,
                                                          const QString& effectedType)
{
    if (effectedList.isEmpty() || rewindList.isEmpty())
        return;
    const bool startSide = effectedType == QLatin1String("startPos");
    // mapThroughKnots needs ascending keys, so the list is sorted by the side to be mapped before
    // its keys are read.
    if (startSide)
        effectedList.sortByStartKey();
    else
        effectedList.sortByEndKey();
    const QList<double> keys =
        startSide ? effectedList.getStartKeyList() : effectedList.getEndKeyList();
    rewindList.sortByStartKey();
    const QList<double> starts = QList<double>{0.0} + rewindList.getStartKeyList();
    const QList<double> ends = QList<double>{0.0} + rewindList.getEndKeyList();
    // Ends and starts trade places compared with fineTuningEffectedList_byArrowList: an arrow from
    // 10 to 12 maps 12 back to 10.
    const QList<double> mapped =
        mapThroughKnots(keys, ends, starts, rewindList.getFactorList_endToStart(true), true);
    if (mapped.isEmpty())
        return;
    if (startSide)
        effectedList.setStartKeys(mapped);
    else
        effectedList.setEndKeys(mapped);
}

QStringList ArrowGrouping::withoutMissingCurves(QStringList actionOrder)
{
    // Backwards, so that a removal does not shift entries still to be checked.
    for (int i = actionOrder.size() - 1; i >= 0; --i)
        if (actionOrder.at(i).contains(QLatin1String("NotFound")))
            actionOrder.removeAt(i);
    return actionOrder;
}

QList<ArrowList> ArrowGrouping::apiToManualTransform(const ArrowList& arrowList,
                                                     QStringList actionOrder, QString startOrder)
{
    // Filtered first, so that an empty startOrder falls on the first action that is kept.
    actionOrder = withoutMissingCurves(actionOrder);
    if (startOrder.isEmpty())
        startOrder = actionOrder.value(0);
    const QMap<QString, ArrowList> actionMap = sortArrowList_inCurveIdMap(
        getArrowGroupedBy(QStringLiteral("StartCurveId"), arrowList), QStringLiteral("startPos"));
    const QMap<QString, ArrowList> effectedMap = sortArrowList_inCurveIdMap(
        getArrowGroupedBy(QStringLiteral("EndCurveId"), arrowList), QStringLiteral("endPos"));
    bool started = false;
    QList<ArrowList> perAction;
    for (const QString& entry : actionOrder) {
        // Once startOrder is met, started stays true. A startOrder that is not in the list leaves
        // the keys as they are, and the lists are still returned.
        started = started || entry == startOrder;
        if (started)
            fineTuningEffectedList_byArrowList(effectedMap.value(entry), actionMap.value(entry));
        // The list shares its records, so a later action can still move the end keys of arrows
        // appended here.
        perAction.append(actionMap.value(entry));
    }
    return perAction;
}

const QStringList& ArrowGrouping::rewindOrder()
{
    static const QStringList order = {
        pooledGroupKey(),     QStringLiteral("VII"), QStringLiteral("II"), QStringLiteral("I"),
        QStringLiteral("IV"), QStringLiteral("III"), QStringLiteral("X"),  QStringLiteral("V"),
        QStringLiteral("1"),  QStringLiteral("2"),   QStringLiteral("3"),  QStringLiteral("4"),
        QStringLiteral("5"),  QStringLiteral("10")};
    return order;
}

QJsonArray
ArrowGrouping::rewindJsonArray(const QJsonArray& arrowListJsonArray, QString discontinueOrder,
                               const std::function<QString(const QString&, int)>& reviseStartCurve)
{
    QStringList order = rewindOrder();
    if (discontinueOrder.isEmpty())
        discontinueOrder = order.first();
    ArrowList working;
    for (const QJsonValue& value : arrowListJsonArray) {
        const QJsonObject object = value.toObject();
        const int actionId = object.value(QStringLiteral("actionId")).toInt();
        QString startCurve = object.value(QStringLiteral("startCurve")).toString();
        const QString endCurve = object.value(QStringLiteral("endCurve")).toString();
        if (startCurve == endCurve)
            continue;
        startCurve = reviseStartCurve(startCurve, actionId);
        // An id such as "IX" has a group of its own but no place in the fixed order. It goes to
        // the end, so the backward loop rewinds it before the fixed groups.
        for (const QString& id : {ArrowList::dashIdOf(startCurve), ArrowList::dashIdOf(endCurve)})
            if (!order.contains(id) && beginsWithAGroupOfTheOrder(id))
                order.append(id);
        // Owned by this method: the lists hold plain pointers, and qDeleteAll frees the records at
        // the end.
        auto* arrow = new ArrowData(actionId, nullptr, startCurve, endCurve, QString());
        arrow->setStartKey(firstOf(object, QStringLiteral("startPos")));
        arrow->setStartValue(lastOf(object, QStringLiteral("startPos")));
        arrow->setEndKey(firstOf(object, QStringLiteral("endPos")));
        arrow->setEndValue(lastOf(object, QStringLiteral("endPos")));
        working.append(arrow);
    }

    const QMap<QString, ArrowList> actionMap = sortArrowList_inCurveIdMap(
        getArrowGroupedBy(QStringLiteral("StartCurveId"), working), QStringLiteral("startPos"));
    const QMap<QString, ArrowList> effectedMap = sortArrowList_inCurveIdMap(
        getArrowGroupedBy(QStringLiteral("EndCurveId"), working), QStringLiteral("endPos"));
    // Both maps are built before the loop, yet through the shared records an inverse uses the
    // start and end keys that the steps before it produced.
    for (int i = order.size() - 1; i >= 0; --i) {
        const QString& key = order.at(i);
        rewindTuningEffectedList_byRewindList(effectedMap.value(key), actionMap.value(key),
                                              QStringLiteral("endPos"));
        // Checked after the step, so discontinueOrder itself is still rewound. A key that is not
        // in the order lets the loop run through to the pooled group.
        if (key == discontinueOrder)
            break;
    }

    QJsonArray rewound;
    // The JSON is taken before the records are deleted; actionMap and effectedMap must not be used
    // after that.
    for (const ArrowData* arrow : working.arrowList)
        rewound.append(arrow->toJsonObject());
    qDeleteAll(working.arrowList);
    return rewound;
}

QStringList ArrowGrouping::writeRewoundArrowLineFiles(
    const QStringList& files, const std::function<QJsonArray(const QString&)>& rewind)
{
    QStringList notWritten;
    for (const QString& file : files) {
        const QJsonObject document{{QStringLiteral("type"), QStringLiteral("arrowList")},
                                   {QStringLiteral("arrowList"), rewind(file)}};
        const QFileInfo chosen(file);
        const QString target =
            chosen.absolutePath() + QStringLiteral("/rewind_") + chosen.fileName();
        // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed
        // write leaves an earlier file of that name as it was.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(QJsonDocument(document).toJson(QJsonDocument::Indented)) < 0 ||
            !out.commit())
            notWritten << target;
    }
    return notWritten;
}
