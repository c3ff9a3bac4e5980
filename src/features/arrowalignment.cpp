/*
 * Gathers the start and end keys of arrows, from the service's list in the store or from the
 * user's arrow-line file, and passes both lists to verticalList_align, which does the stretching.
 * Outcomes travel as plain strings whose exact spelling matters: a "fail__" result stops the walk
 * over the actions, while "DONE" and "SKIP" let it go on. The walk works on the store's total list
 * and has it restored before it returns. Levelling by the y-axis items is a separate path that
 * hands the chart one ratio instead of positions.
 */
#include "features/arrowalignment.h"

#include <QDebug>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "chart/curvestore.h"
#include "features/alignmenthost.h"
#include "features/alignmentprocedures.h"
#include "features/arrowalignmenthost.h"
#include "platform/debugchannel.h"

namespace {

// The "fail__" prefix is what doAlignBy88TotalArrowList tests for; without it a failed action
// would be returned as "done". With an empty curve name, "arrow align" and the reason "x" give
// "fail__arrow align of curve id N/A, x".
QString arrowAlignFailure(const QString& procedure, const QString& curveName, const QString& why)
{
    return QStringLiteral("fail__") + procedure + QStringLiteral(" of curve id ") +
           (curveName.isEmpty() ? QStringLiteral("N/A") : ArrowList::dashIdOf(curveName)) +
           QStringLiteral(", ") + why;
}

} // namespace

ArrowAlignment::ArrowAlignment(AlignmentProcedures& procedures, ArrowAlignmentHost& arrowHost)
    : m_procedures(procedures), m_arrowHost(arrowHost)
{
}

AlignmentHost& ArrowAlignment::chart()
{
    return m_procedures.host();
}

QString ArrowAlignment::arrowListAlign(ArrowList arrowList)
{
    if (arrowList.isEmpty()) {
        qCDebug(lcTrace) << "SKIP because arrowList.getCount() == 0";
        return QStringLiteral("SKIP");
    }
    // The k-th smallest start meets the k-th smallest end.
    QList<double> src = arrowList.getStartKeyList();
    QList<double> des = arrowList.getEndKeyList();
    // Each list is sorted on its own, so crossing arrows lose their own pairing: 100 to 310 and
    // 300 to 120 become 100 to 120 and 300 to 310.
    std::sort(src.begin(), src.end());
    std::sort(des.begin(), des.end());
    // The first arrow names the two curves for the whole list, so a caller must pass arrows of one
    // curve pair only.
    const QString startName = arrowList.at(0)->getStartCurveName();
    QCPGraph* startCurve = chart().curveRegistry().find(startName);
    QCPGraph* endCurve = chart().curveRegistry().find(arrowList.at(0)->getEndCurveName());
    if (!startCurve || !endCurve)
        return arrowAlignFailure(QStringLiteral("arrow align"), startName,
                                 QStringLiteral("the start or end curve is not on the chart"));
    const QString result = m_procedures.verticalList_align(startCurve, &src, endCurve, &des,
                                                           QStringLiteral("group align"));
    // The stretch answers in lower case; this method answers "DONE" in capitals, which is the
    // spelling the walk over the actions compares with.
    if (result != QLatin1String("done"))
        return arrowAlignFailure(QStringLiteral("arrow align"), startName, result);
    return QStringLiteral("DONE");
}

QString ArrowAlignment::doPointToPointAlign(int manipulate_id, QCPGraph* reworkCurve,
                                            QCPGraph* referenceCurve)
{
    ArrowStore* store = &m_arrowHost.arrowStore();
    // The count lives in the store, not here, so it carries over from one step to the next.
    if (m_arrowHost.arrowLineFileMissing()) {
        // The first such step of a helper says so; the later ones stay silent.
        ++store->pointToPointAlignCount;
        return store->pointToPointAlignCount == 1
                   ? QStringLiteral("Cannot do the [p2p align] without arrowLindData.json. : |")
                   : QStringLiteral("skip");
    }
    const QJsonArray objects = m_arrowHost.arrowLines();
    if (objects.isEmpty())
        return QStringLiteral("Something wrong with the content of arrowLindData.json. : |");

    ArrowList stepArrows;
    for (const QJsonValue& value : objects) {
        const QJsonObject object = value.toObject();
        // An object whose actionId is missing or not a number reads as 0 and so matches step 0
        // only.
        if (object.value(QStringLiteral("actionId")).toInt() != manipulate_id)
            continue;
        // Each arrow made here belongs to this method until the qDeleteAll below, so a new early
        // return in between would leak them.
        if (ArrowData* arrow = m_arrowHost.arrowWithoutItem(object))
            stepArrows.append(arrow);
    }
    QList<double> src = stepArrows.getStartKeyList();
    QList<double> des = stepArrows.getEndKeyList();
    QList<ArrowData*> mqwArrows = stepArrows.getMQWArrowList();
    const QList<QList<double>> anchors = m_arrowHost.mqwArrowAnchors(&mqwArrows);
    // The two anchor lists are paired by position, so they are used only when their lengths agree.
    // Appended anchors stand behind the arrow keys, hence the sort: starts 100 and 500 with an
    // anchor at 300 become 100, 300, 500.
    if (anchors.size() == 2 && anchors.at(0).size() == anchors.at(1).size()) {
        src += anchors.at(0);
        des += anchors.at(1);
        std::sort(src.begin(), src.end());
        std::sort(des.begin(), des.end());
    }
    qCDebug(lcTrace) << "3 reworkCurveAnchors.count()" << src.size();
    const QString result = m_procedures.verticalList_align(reworkCurve, &src, referenceCurve, &des,
                                                           QStringLiteral("group align"));
    // The arrows served only as positions.
    qDeleteAll(stepArrows.arrowList);
    // The result is tested after the arrows are deleted, so a failed stretch releases them too.
    if (result != QLatin1String("done"))
        return arrowAlignFailure(QStringLiteral("point-to-point align"),
                                 reworkCurve ? reworkCurve->name() : QString(), result);
    return QStringLiteral("done");
}

// --- Alignment by the service's arrows ---

QString ArrowAlignment::doAlignBy88TotalArrowList()
{
    ArrowStore* store = &m_arrowHost.arrowStore();
    // No open helper and a helper without actions are told apart by their messages. The order
    // serves only as this precondition; the walk follows the lists of manualArrowsPerAction.
    const std::optional<QStringList> actionOrder = m_arrowHost.helperPointToPointOrder();
    if (!actionOrder) {
        qCDebug(lcTrace) << "fail__autoProcessors count() == 0";
        return QStringLiteral("fail__autoProcessors count() == 0");
    }
    if (store->totalArrowList.isEmpty()) {
        qCDebug(lcTrace) << "fail__totalArrowList count() == 0";
        return QStringLiteral("fail__totalArrowList count() == 0");
    }
    if (actionOrder->isEmpty()) {
        qCDebug(lcTrace) << "fail__actionOrder count() == 0";
        return QStringLiteral("fail__actionOrder count() == 0");
    }
    // The transform re-derives the keys of the total list's own arrows; they
    // are replaced by a fresh copy of the service's arrows afterwards.
    const QList<ArrowList> perAction = m_arrowHost.manualArrowsPerAction(store->totalArrowList);
    QString result;
    QStringList leftOut;
    for (const ArrowList& actionArrows : perAction) {
        QList<ArrowData*> shared;
        // The arrows left out for sharing a depth come back through the pointer and are noted even
        // when this action fails.
        result = arrowListAlign(actionArrows.withDistinctDepths(&shared));
        for (const ArrowData* arrow : shared)
            leftOut.append(ArrowList::leftOutItem(arrow));
        // A break rather than a return, because the status note and the restore below must still
        // run.
        if (result != QLatin1String("SKIP") && result != QLatin1String("DONE"))
            break;
    }
    qCDebug(lcTrace).noquote() << "result: " + result;
    // The arrows are copies that the restore below releases: named first.
    if (!leftOut.isEmpty())
        m_arrowHost.showStatus(ArrowList::leftOutText(leftOut), 10000);
    // Restoring before the failure test gives both outcomes a fresh total list. Curves aligned by
    // the actions before a failing one are not moved back here.
    store->restoreTotalFromOriginal();
    // An action whose curves were missing stopped the walk: the later
    // actions were not aligned, which the step must not report as done.
    if (result.startsWith(QLatin1String("fail__")))
        return result;
    return QStringLiteral("done");
}

QString ArrowAlignment::doTalvik88PointToPointAlign()
{
    // Tested here first, so an empty list gets this message even when no helper is open.
    if (m_arrowHost.arrowStore().totalArrowList.isEmpty())
        return QStringLiteral("fail__API ArrowList is empty");
    return doAlignBy88TotalArrowList();
}

QString ArrowAlignment::doAPIAtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!srcCurve)
        return QStringLiteral("cannot find srcCurve");
    if (!desCurve)
        return QStringLiteral("cannot find desCurve");
    const ArrowList& items = m_arrowHost.arrowStore().totalYaxisList;
    if (items.isEmpty())
        return QStringLiteral("fail__API YaxisList is empty");
    const QString name = srcCurve->name();
    // A curve that no item names leaves the loop without a shift, and the result is still "done".
    // A start value of 6 over an end value of 3 hands the ratio 2 to the chart, while an end value
    // of 0 gives no finite ratio and is refused below.
    for (const ArrowData* item : items.arrowList) {
        if (item->getStartCurveName() != name)
            continue;
        // Only the first item of the curve counts.
        const double ratio = item->getStartValue() / item->getEndValue();
        // A level of 0 would flatten the curve to nothing or to infinity.
        if (!std::isfinite(ratio) || ratio == 0)
            return QStringLiteral("fail__API YaxisList gives no level ratio for ") + name;
        chart().shiftValues(srcCurve, ratio, -1e20, 1e20);
        break;
    }
    chart().classifyCurves();
    return QStringLiteral("done");
}
