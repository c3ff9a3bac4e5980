// Alignment by position lists: a curve (with its group) is stretched along
// the depth axis interval by interval until every listed source depth lies
// on its destination depth. The stretch is computed once for all intervals
// (KnotStretch) and applied to each curve in one pass.
#include "features/alignmentprocedures.h"

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "features/alignmenthost.h"

#include <QDebug>
#include <cmath>
#include <memory>

#include "features/graphkeystretch.h"
#include "features/positionlists.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

namespace {
// Starts each failure text of verticalList_align; success is the bare word "done", so a caller can
// tell the two apart by the text alone.
const char* const verticalAlignPrefix = "VorlixWorkbench::verticalList_align ";

QString verticalAlignFailure(const char* what)
{
    return QLatin1String(verticalAlignPrefix) + QLatin1String(what);
}
} // namespace

// Turns the two lists into one stretch factor per interval and passes them to factorListAlign with
// alignType as its mode. Because of the prepended 0.0, the first listed position must itself lie
// above 0. Lists that went through here once fail as not increasing if passed again, since they
// then start with 0.0 twice; the same happens when one list is passed for both sides. desCurve is
// only checked for null, as its depths come from desVerticalList.
QString AlignmentProcedures::verticalList_align(QCPGraph* srcCurve, QList<double>* srcVerticalList,
                                                QCPGraph* desCurve, QList<double>* desVerticalList,
                                                QString alignType)
{
    // Both lists start at depth 0, so keys at or left of it never move. The
    // caller's lists keep the 0.0, also when the call then fails.
    if (srcVerticalList)
        srcVerticalList->prepend(0.0);
    if (desVerticalList)
        desVerticalList->prepend(0.0);
    // Compared after the prepend, which adds one entry to each list and so leaves a difference in
    // length as it was. Position i of one list belongs to position i of the other.
    if (!srcVerticalList || !desVerticalList || srcVerticalList->size() != desVerticalList->size())
        return verticalAlignFailure("verticalList mismatch");
    if (!srcCurve)
        return verticalAlignFailure("srcCurve nullptr");
    if (!desCurve)
        return verticalAlignFailure("desCurve nullptr");
    // Equal or falling positions would give infinite or negative stretches.
    if (!PositionLists::strictlyIncreasing(*srcVerticalList) ||
        !PositionLists::strictlyIncreasing(*desVerticalList))
        return verticalAlignFailure("verticalList not increasing");
    // Source 10, 30 and destination 20, 30 become 0, 10, 30 and 0, 20, 30. The gaps are 10, 20 and
    // 20, 10, so the factors are 2 and 0.5: depth 10 lands on 20, and depth 30 on 20 + 20 * 0.5 =
    // 30.
    QList<double> factors = PositionLists::factors(PositionLists::gaps(*srcVerticalList),
                                                   PositionLists::gaps(*desVerticalList));
    // Increasing lists can still give an unusable factor, for example when the last position is
    // infinite.
    if (!PositionLists::usableFactors(factors))
        return verticalAlignFailure("factorList not finite");
    factorListAlign(srcCurve, srcVerticalList, &factors, alignType);
    m_host.redraw();
    // Tells that the lists passed the checks. factorListAlign reports nothing back, so the text is
    // the same when each curve concerned is protected and stays put.
    return QStringLiteral("done");
}

// Applies one stretch to the graph or to its whole group, so curves moved together keep their
// depths in step. verticalList holds the source positions before the stretch, and factor i belongs
// to the interval from position i to position i + 1.
void AlignmentProcedures::factorListAlign(QCPGraph* graph, QList<double>* verticalList,
                                          QList<double>* factorList, QString mode)
{
    // One position bounds no interval, so at least two are needed before there is anything to
    // stretch.
    if (!graph || !verticalList || verticalList->size() < 2 || !factorList || factorList->isEmpty())
        return;
    const KnotStretch stretch(*verticalList, *factorList);
    if (!stretch.isValid()) {
        qCDebug(lcTrace) << "factorListAlign: the positions do not increase or a factor is not above 0;"
                    " nothing moves";
        return;
    }
    // Only the exact text "group align" brings in the group; with another mode the graph moves
    // alone.
    QList<QCPGraph*> curves;
    if (mode == QLatin1String("group align"))
        curves =
            m_host.curveRegistry().groupMembersInPlotOrder(m_host.curveRegistry().groupId(graph));
    // Also catches a group lookup that gives no members, so the graph itself is still stretched.
    if (curves.isEmpty())
        curves = {graph};
    // Protection is checked for each curve, the starting graph included; a protected one stays
    // where it is while the rest of its group moves.
    QList<QCPGraph*> moving;
    for (QCPGraph* curve : curves)
        if (curve && !m_host.curveRecords().isProtected(curve))
            moving.append(curve);
    // Factors above 0 keep the keys in ascending order, which QCustomPlot's sorted graph data
    // relies on. The lambda holds stretch by reference, so stretch has to live until this call is
    // over.
    stretchGraphKeys(moving, [&stretch](QVector<double>& k) { stretch.mapAscending(k); });
    m_host.refresh();
}

// The caller owns the new list. A null input gives an empty list, not null.
QList<double>* AlignmentProcedures::getGapList(QList<double>* posList)
{
    return new QList<double>(posList ? PositionLists::gaps(*posList) : QList<double>());
}

// gapList_1 is the source side and gapList_2 the destination side; swapping them would invert the
// stretch. The caller owns the result, which is empty when either input is null.
QList<double>* AlignmentProcedures::getFactorList(QList<double>* gapList_1,
                                                  QList<double>* gapList_2)
{
    if (!gapList_1 || !gapList_2)
        return new QList<double>;
    return new QList<double>(PositionLists::factors(*gapList_1, *gapList_2));
}

// Grows the given list in place and returns that same pointer, so it must not be deleted a second
// time through the result. Only for a null input is the result a new list, owned by the caller.
QList<double>* AlignmentProcedures::extendPosList_byWidth(QList<double>* list, QString direction,
                                                          int count)
{
    if (!list)
        return new QList<double>;
    PositionLists::extendByWidth(*list, direction, count);
    return list;
}

// Ownership is as in extendPosList_byWidth: the same list comes back, or a new empty one for null.
QList<double>* AlignmentProcedures::extendPosList_byAverageWidth(QList<double>* list,
                                                                 QString direction, int count)
{
    if (!list)
        return new QList<double>;
    PositionLists::extendByAverageWidth(*list, direction, count);
    return list;
}

namespace {
// The cross-point alignments end alike: equal numbers of crossings, then the
// group stretched so that the source's crossings land on the destination's.
QString alignCrossings(AlignmentProcedures* wb, QCPGraph* srcCurve, QList<double>* srcCrossings,
                       QCPGraph* desCurve, QList<double>* desCrossings)
{
    // Checked before verticalList_align so that unequal counts get their own message; crossings
    // are paired by order, first with first.
    if (srcCrossings->size() != desCrossings->size())
        return QStringLiteral("srcCurve & desCurve crossData_posX_List.count() mismatch");
    const QString result = wb->verticalList_align(srcCurve, srcCrossings, desCurve, desCrossings,
                                                  QStringLiteral("group align"));
    // verticalList_align returns before its own redraw when it fails, so this one serves both
    // outcomes.
    wb->host().redraw();
    return result;
}
} // namespace

// The limits -1e20 and 1e20 take in the whole curve for the mean, while crossings are looked for
// from depth 0 on, where the stretch has its fixed start.
QString AlignmentProcedures::doAverageHorizon_crossPointsAlign(QCPGraph* srcCurve,
                                                               QCPGraph* desCurve)
{
    if (!srcCurve)
        return QStringLiteral("srcCurve == nullptr");
    if (!desCurve)
        return QStringLiteral("desCurve == nullptr");
    // Each curve crosses its own mean.
    const std::unique_ptr<QList<double>> srcCrossings(
        getCrossPoints_posX_List(srcCurve, m_host.averageBetween(srcCurve, -1e20, 1e20), 0, 1e20));
    const std::unique_ptr<QList<double>> desCrossings(
        getCrossPoints_posX_List(desCurve, m_host.averageBetween(desCurve, -1e20, 1e20), 0, 1e20));
    return alignCrossings(this, srcCurve, srcCrossings.get(), desCurve, desCrossings.get());
}

// Uses the curve In-2 only to set a depth window; srcCurve and desCurve are then compared inside
// it at a shared level.
QString AlignmentProcedures::doAverageHorizon_crossPointsAlign_byIn2(QCPGraph* srcCurve,
                                                                     QCPGraph* desCurve)
{
    QCPGraph* in2 = m_host.curveRegistry().find(QStringLiteral("In-2"));
    if (!in2)
        return QStringLiteral("no In-2, not done");
    const std::unique_ptr<QList<double>> window(
        getCrossPoints_posX_List(in2, m_host.averageBetween(in2, -1e20, 1e20), 0, 1e20));
    // first() and last() below need at least one entry.
    if (window->isEmpty())
        return QStringLiteral("In2_crossData_posX_List->count() == 0, not done");
    // The list is extended in place and the returned pointer is the same one, so ignoring it loses
    // nothing. The right limit has to be read after this step to include the added positions.
    extendPosList_byWidth(window.get(), QStringLiteral("right"), 2);
    const double left = window->first();
    const double right = window->last();
    // One level for both curves: the source's mean inside the window.
    const double level = get_avg_between(srcCurve, left, right);
    const std::unique_ptr<QList<double>> srcCrossings(
        getCrossPoints_posX_List(srcCurve, level, left, right));
    const std::unique_ptr<QList<double>> desCrossings(
        getCrossPoints_posX_List(desCurve, level, left, right));
    return alignCrossings(this, srcCurve, srcCrossings.get(), desCurve, desCrossings.get());
}
