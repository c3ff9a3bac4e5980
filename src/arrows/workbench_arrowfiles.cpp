// The arrow-line files beside a project's auto-process file, as the main
// window reads them: finding a creator's file, testing a path, reading one of
// its arrays, and turning its arrow objects into arrows with or without
// chart items. Every object is outside input and is checked before use.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QJsonObject>
#include <memory>

#include "arrows/arrowdata.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowstore.h"
#include "autoprocess/sautoprocesser.h"
#include "platform/debugchannel.h"
#include "service/alignmentservice.h"

void VorlixWorkbench::createArrowItem_byJsonObject_andActionId(QJsonObject jsonObject,
                                                               int targetActionId)
{
    QString problem;
    const std::unique_ptr<ArrowData> read(
        ArrowLineFile::arrowFromJsonObject(jsonObject, ArrowLineFile::AllKeys, &problem));
    if (!read) {
        qCDebug(lcTrace).noquote() << "arrow object left out:" << problem;
        return;
    }
    if (read->getActionId() != targetActionId)
        return;
    QCPGraph* startCurve = findGraph(read->getStartCurveName());
    QCPGraph* endCurve = findGraph(read->getEndCurveName());
    const double startKey = read->getStartKey();
    const double endKey = read->getEndKey();
    // Ends whose curve is on the chart sit on it, whatever the file says.
    const double startValue = startCurve ? fx(startCurve, startKey) : read->getStartValue();
    const double endValue = endCurve ? fx(endCurve, endKey) : read->getEndValue();
    ArrowData* arrow =
        createArrowItem(startKey, startValue, endKey, endValue, false, read->getArrowId());
    arrow->setStartTraitPoints(read->getTraitPoints(QStringLiteral("startTrait")));
    arrow->setEndTraitPoints(read->getTraitPoints(QStringLiteral("endTrait")));
    arrow->setStartCurveName(read->getStartCurveName());
    arrow->setEndCurveName(read->getEndCurveName());
    haveArrowPointStickyOnCurveAxis(arrow, startCurve, endCurve);
    arrow->setStartCurveInLogAxis(read->isCurveInLogAxis(QStringLiteral("startTrait")));
    arrow->setEndCurveInLogAxis(read->isCurveInLogAxis(QStringLiteral("endTrait")));
    arrow->setMqwSerialNum(read->getMqwSerialNum());
    if (jsonObject.value(QStringLiteral("isMQWAlignArrow")).toBool()) {
        arrow->setIsMQWAlignArrow(true);
        arrow->setMQWArrowStyle();
    }
    arrow->setIsCreatedManually(false);
    arrow->setArrowCreator(jsonObject.value(QStringLiteral("arrowCreator")).toString());
}

void VorlixWorkbench::loadArrowLineData_fromJsonFormat(int actionId, QString arrowCreator)
{
    const QString path = getArrowLineDataFileName(arrowCreator);
    if (!path.contains(QLatin1String("ArrowLineData")) || !path.contains(QLatin1String(".json")))
        return;
    for (const QJsonValue& value : ArrowLineFile::readJsonArray(path))
        if (value.isObject())
            createArrowItem_byJsonObject_andActionId(value.toObject(), actionId);
}

void VorlixWorkbench::showArrowLineDataOfActionId(int actionId)
{
    loadArrowLineData_fromJsonFormat(actionId, QStringLiteral("User"));
    const QList<QCPGraph*> curves = getStartEndCurveList_fromArrowList(arrows()->singleActionArrowList);
    if (!curves.isEmpty())
        show_aBunchofCurves_only(curves);
    replot();
}
