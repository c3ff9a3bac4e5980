#pragma once

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "arrows/arrowlist.h"

// Service arrows applied action by action: arrows grouped by the dash id of
// a curve, the key transform of one action's arrows carried over to the
// arrows that end on the curve it moves, and the rewind that takes it back.
//
// Every list built here shares the arrow records of the list it came from,
// so a key changed through one list is changed for all of them.
class ArrowGrouping
{
public:
    // The group key of a dash id: the id itself when it begins with "I",
    // "V", "X", "1", "2", "3", "4" or "5", else the pooled "POSITIVE_ION".
    static QString groupKeyOf(const QString& dashId);
    static const QString& pooledGroupKey();

    // One list per group key, by the start curve for "StartCurveId" (exactly)
    // and by the end curve for any other text; arrows keep their order.
    static QMap<QString, ArrowList> getArrowGroupedBy(const QString& curveType,
                                                      const ArrowList& arrowList);
    // Every group sorted: "startPos" by start key, "endPos" by end key, any
    // other text by centre key.
    static QMap<QString, ArrowList> sortArrowList_inCurveIdMap(QMap<QString, ArrowList> curveIdMap,
                                                               const QString& sortType);

    // The end keys of effectedList mapped through the key transform of
    // arrowList: the piecewise-linear map through (0, 0) and its non-MQW
    // (start, end) knots, continued beyond the last knot. arrowList must be
    // in ascending start-key order and effectedList in ascending end-key
    // order. Nothing changes unless every arrow gets a key.
    static void fineTuningEffectedList_byArrowList(ArrowList effectedList, ArrowList arrowList);
    // The inverse: the end keys ("endPos") or start keys ("startPos") of
    // effectedList mapped back through rewindList's transform. Both lists
    // are sorted here (copies, so the callers' order stays).
    static void rewindTuningEffectedList_byRewindList(ArrowList effectedList, ArrowList rewindList,
                                                      const QString& effectedType);

    // The service arrows as the per-action lists a user would have drawn one
    // step after another: grouped by start curve in the order of the
    // actions (dash ids of the point-to-point steps, without the entries of
    // missing curves), each action's transform carried over to the arrows
    // ending on its curve from startOrder on ("" = the first action). One
    // list per action, empty where the action has no arrows.
    static QList<ArrowList> apiToManualTransform(const ArrowList& arrowList,
                                                 QStringList actionOrder, QString startOrder);
    // The action order without the entries of curves not on the chart.
    static QStringList withoutMissingCurves(QStringList actionOrder);

    // The 14 group keys in the order rewinds undo them last.
    static const QStringList& rewindOrder();
    // Applied arrow objects mapped back through every action's inverse
    // transform, the last action first, until the group discontinueOrder
    // ("" = "POSITIVE_ION") is done. reviseStartCurve gives the start curve
    // name of an arrow of an action (the name with the dash id of that
    // action's source curve). Objects naming one curve at both ends are
    // left out; the result objects are new arrows.
    static QJsonArray rewindJsonArray(
        const QJsonArray& arrowListJsonArray, QString discontinueOrder,
        const std::function<QString(const QString& curveName, int actionId)>& reviseStartCurve);
    // Writes each arrow-line file's arrows, rewound by `rewind`, beside it
    // as "rewind_<name>" (only the file's name is taken: the result stays in
    // its folder); answers the files that could not be written.
    static QStringList writeRewoundArrowLineFiles(
        const QStringList& files, const std::function<QJsonArray(const QString&)>& rewind);
};
