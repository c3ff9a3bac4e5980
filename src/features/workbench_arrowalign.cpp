// Alignment by arrows: the depths where arrows start and end become the two
// position lists of verticalList_align, which stretches the start curve's
// group until every arrow start lies on its arrow end. A failed stretch is
// reported with the curve id of its action, never as done.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QJsonObject>
#include <algorithm>

#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "features/featurealignment.h"
#include "platform/debugchannel.h"

namespace {

QString arrowAlignFailure(const QString& procedure, const QString& curveName, const QString& why)
{
    return QStringLiteral("fail__") + procedure + QStringLiteral(" of curve id ") +
           (curveName.isEmpty() ? QStringLiteral("N/A") : ArrowList::dashIdOf(curveName)) +
           QStringLiteral(", ") + why;
}

} // namespace

QString VorlixWorkbench::arrowListAlign(ArrowList arrowList)
{
    if (arrowList.isEmpty()) {
        qCDebug(lcTrace) << "SKIP because arrowList.getCount() == 0";
        return QStringLiteral("SKIP");
    }
    // The k-th smallest start meets the k-th smallest end.
    QList<double> src = arrowList.getStartKeyList();
    QList<double> des = arrowList.getEndKeyList();
    std::sort(src.begin(), src.end());
    std::sort(des.begin(), des.end());
    const QString startName = arrowList.at(0)->getStartCurveName();
    QCPGraph* startCurve = findGraph(startName);
    QCPGraph* endCurve = findGraph(arrowList.at(0)->getEndCurveName());
    if (!startCurve || !endCurve)
        return arrowAlignFailure(QStringLiteral("arrow align"), startName,
                                 QStringLiteral("the start or end curve is not on the chart"));
    const QString result =
        featureAlignment().procedures().verticalList_align(startCurve, &src, endCurve, &des, QStringLiteral("group align"));
    if (result != QLatin1String("done"))
        return arrowAlignFailure(QStringLiteral("arrow align"), startName, result);
    return QStringLiteral("DONE");
}

QString VorlixWorkbench::doPointToPointAlign(int manipulate_id, QCPGraph* reworkCurve,
                                             QCPGraph* referenceCurve)
{
    ArrowStore* store = arrows();
    if (arrowLineDataJsonFormatDoesNotExist()) {
        // The first such step of a helper says so; the later ones stay silent.
        ++store->pointToPointAlignCount;
        return store->pointToPointAlignCount == 1
                   ? QStringLiteral("Cannot do the [p2p align] without arrowLindData.json. : |")
                   : QStringLiteral("skip");
    }
    const QJsonArray objects = getArrowLineJsonArray();
    if (objects.isEmpty())
        return QStringLiteral("Something wrong with the content of arrowLindData.json. : |");

    ArrowList stepArrows;
    for (const QJsonValue& value : objects) {
        const QJsonObject object = value.toObject();
        if (object.value(QStringLiteral("actionId")).toInt() != manipulate_id)
            continue;
        if (ArrowData* arrow = createArrowData_byJsonObject_withoutArrowItem(object))
            stepArrows.append(arrow);
    }
    QList<double> src = stepArrows.getStartKeyList();
    QList<double> des = stepArrows.getEndKeyList();
    QList<ArrowData*> mqwArrows = stepArrows.getMQWArrowList();
    const QList<QList<double>> anchors = getMQWArrowItems_anchors(&mqwArrows);
    if (anchors.size() == 2 && anchors.at(0).size() == anchors.at(1).size()) {
        src += anchors.at(0);
        des += anchors.at(1);
        std::sort(src.begin(), src.end());
        std::sort(des.begin(), des.end());
    }
    qCDebug(lcTrace) << "3 reworkCurveAnchors.count()" << src.size();
    const QString result =
        featureAlignment().procedures().verticalList_align(reworkCurve, &src, referenceCurve, &des, QStringLiteral("group align"));
    // The arrows served only as positions.
    qDeleteAll(stepArrows.arrowList);
    if (result != QLatin1String("done"))
        return arrowAlignFailure(QStringLiteral("point-to-point align"),
                                 reworkCurve ? reworkCurve->name() : QString(), result);
    return QStringLiteral("done");
}
