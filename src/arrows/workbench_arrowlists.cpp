// The main window's arrow lists as the rework windows, the helper and the
// service replies see them: the step's arrows, the export list written
// beside each text save, the total service lists with their parallel copy,
// and the Y-axis items.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QSet>
#include <algorithm>

#include "arrows/arrowdata.h"
#include "arrows/arrowfilters.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowstore.h"
#include "arrows/arrowtraits.h"
#include "arrows/serviceresultreaders.h"
#include "app/workbencharrowhost.h"
#include "autoprocess/sautoprocesser.h"
#include "platform/debugchannel.h"
#include "plot/graphdata.h"
#include "service/servicearrows.h"

// --- The step's arrows ---

ArrowList VorlixWorkbench::getSingleActionArrowList()
{
    return arrows()->singleActionArrowList;
}

void VorlixWorkbench::appendSingleActionArrowList(ArrowList arrowList)
{
    arrows()->singleActionArrowList.appendArrowList(arrowList, getCustomPlot(), true);
}

ArrowData* VorlixWorkbench::popSingleActionArrowList()
{
    ArrowList& list = arrows()->singleActionArrowList;
    return list.isEmpty() ? nullptr : list.takeLast();
}

void VorlixWorkbench::clearArrowDataInSingleActionArrowList()
{
    ArrowList& list = arrows()->singleActionArrowList;
    if (!list.isEmpty())
        list.deleteAllArrowData(getCustomPlot());
    replot();
}

void VorlixWorkbench::setId_andDefaultStartEndName_andExtractProfileTraits(int actionId,
                                                                           QString srcCurveName,
                                                                           QString desCurveName)
{
    ArrowList& list = arrows()->singleActionArrowList;
    list.setId_andStartEndCurveName_ifEmpty(actionId, srcCurveName, desCurveName);
    for (ArrowData* arrow : list.arrowList)
        extractArrowProfileTraits_byTalvik88Method(arrow, this);
}

void VorlixWorkbench::optimizeAllArrowItems()
{
    WorkbenchArrowHost host(this);
    ArrowFilters::optimizeArrowItems_byTalvik88Method(arrows()->singleActionArrowList, host);
    replot();
}

bool VorlixWorkbench::isAnyStartEndNameIdentical()
{
    return arrows()->singleActionArrowList.paintStartEndNameIdenticalArrow();
}

void VorlixWorkbench::saveArrowDataToArrowList_andExportLater()
{
    arrows()->saveSingleActionArrowsForExport();
}

void VorlixWorkbench::arrowDataSaved(QString fileName)
{
    const QString path =
        ArrowLineFile::sideFileJsonPath(renameForSaving(QStringLiteral("ArrowLineData"), fileName));
    const ArrowList& exported = arrows()->exportArrowList;
    // Without accepted arrows there is nothing to write: an empty side file
    // would make the point-to-point align beside it fail, and one already
    // there (with the arrows of another session) stays as it is.
    if (exported.isEmpty())
        return;
    if (exported.saveArrowData_inJsonFormat(path, false) != QLatin1String("done"))
        showStatusBarMsg(QStringLiteral("Arrow line data cannot be saved: ") + path, 5000);
}

// --- The total lists ---

int VorlixWorkbench::appendArrowList_toTotalArrowList(ArrowList arrowList)
{
    return arrows()->appendToTotal(arrowList);
}

int VorlixWorkbench::appendSingleActionArrowList_toTotalarrowList()
{
    return arrows()->appendToTotal(arrows()->singleActionArrowList);
}

void VorlixWorkbench::insertArrowData_toTotalArrowList(int index, ArrowData* arrowData)
{
    if (!arrows()->insertToTotal(index, arrowData))
        qCDebug(lcTrace) << "insertArrowData_toTotalArrowList: index" << index << "is outside the list";
}

int VorlixWorkbench::revisedArrowDataInTotalArrowList_byArrowList(ArrowList revisedArrowList)
{
    return arrows()->reviseTotal_byArrowList(revisedArrowList);
}

int VorlixWorkbench::removeArrowDataInTotalArrowList_byArrowData(ArrowData* arrowData)
{
    return arrows()->removeFromTotal_byArrowData(arrowData);
}

int VorlixWorkbench::removeArrowDataInTotalArrowList_byArrowList(ArrowList candidateArrowList)
{
    return arrows()->removeFromTotal_byArrowList(candidateArrowList);
}

int VorlixWorkbench::removeArrowDataInTotalArrowList_byCurveId(QString curveId)
{
    return arrows()->removeFromTotal_byCurveId(curveId);
}

int VorlixWorkbench::removeArrowDataInTotalArrowList_byArrowCreator(QString arrowCreator)
{
    return arrows()->removeFromTotal_byArrowCreator(arrowCreator);
}

void VorlixWorkbench::clearTotalAPIArrowList()
{
    arrows()->clearTotalAPIArrowList();
}

void VorlixWorkbench::updateYaxisTotalArrowList(QString startCurve, QString endCurve,
                                                double startValue, double EndValue, int actionId)
{
    ArrowList& items = arrows()->totalYaxisList;
    bool matched = false;
    for (int i = items.count() - 1; i >= 0; --i) {
        ArrowData* item = items.at(i);
        if (item->getStartCurveName() != startCurve || item->getEndCurveName() != endCurve)
            continue;
        matched = true;
        if (item->getStartValue() != startValue || item->getEndValue() != EndValue) {
            item->setStartValue(startValue);
            item->setEndValue(EndValue);
            item->setArrowCreator(QStringLiteral("User"));
        }
    }
    if (matched)
        return;
    // The item spans the start curve; without its points there is no span.
    QCPGraph* curve = findGraph(startCurve);
    if (!curve || curve->data()->isEmpty()) {
        qCDebug(lcTrace).noquote() << "updateYaxisTotalArrowList: no points on" << startCurve;
        return;
    }
    auto* item = new ArrowData(actionId, nullptr, startCurve, endCurve, QString());
    item->setStartKey(firstKey(curve));
    item->setEndKey(lastKey(curve));
    item->setStartValue(startValue);
    item->setEndValue(EndValue);
    item->setArrowCreator(QStringLiteral("User"));
    items.append(item);
}

// --- Helpers ---

QString VorlixWorkbench::getArrowCreator_byApiId(int apiId)
{
    static const char* const creators[] = {"RoRuz", "Qor", "ZiDaraza", "Pruv"};
    if (apiId < 0 || apiId > 3)
        return QStringLiteral("N/A");
    return QString::fromLatin1(creators[apiId]);
}

QString VorlixWorkbench::reviseCurveId_byActionId(QString curveName, int actionId)
{
    autoProcessorList.removeAll(nullptr);
    const QString id = autoProcessorList.isEmpty()
                           ? QStringLiteral("N/A")
                           : autoProcessorList.first()->getSrcCurveId_byActionId(actionId);
    return curveName.section(QLatin1Char('-'), 0, 0) + QLatin1Char('-') + id;
}

void VorlixWorkbench::setArrowsAlignReworkWindow_reworkCurves(QList<QCPGraph*> reworkCurves)
{
    QList<QPointer<QCPGraph>>& stored = arrows()->arrowsAlignReworkWindow_reworkCurves;
    stored.clear();
    for (QCPGraph* curve : reworkCurves)
        stored.append(curve);
}

QList<QCPGraph*> VorlixWorkbench::getStartEndCurveList_fromArrowList(ArrowList arrowList)
{
    QSet<QString> names;
    for (const ArrowData* arrow : arrowList.arrowList) {
        names.insert(arrow->getStartCurveName());
        names.insert(arrow->getEndCurveName());
    }
    QStringList sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    QList<QCPGraph*> curves;
    for (const QString& name : sorted)
        if (QCPGraph* curve = findGraph(name))
            curves.append(curve);
    return curves;
}

// --- The service results for the rework windows ---

void VorlixWorkbench::loadArrowData_from88TotalArrowList(QString curveId, QString arrowCreator,
                                                         QString arrowMemo)
{
    Q_UNUSED(arrowMemo)
    const ArrowList& total = arrows()->totalArrowList;
    if (total.isEmpty())
        return;
    for (const ArrowData* source :
         ServiceResultReaders::arrowsStartingOn(total, curveId, arrowCreator)) {
        qCDebug(lcTrace).noquote() << ServiceArrows::arrowDataToString(source);
        // A copy: the total list keeps its own arrow.
        ArrowData* arrow = createArrowItem(source->getStartKey(), source->getStartValue(),
                                           source->getEndKey(), source->getEndValue(), false);
        arrow->setStartCurveName(source->getStartCurveName());
        arrow->setEndCurveName(source->getEndCurveName());
        arrow->setMatchScore(source->getMatchScore());
        arrow->setDeduped(source->isDeduped());
        arrow->setArrowSource(source->getArrowSource());
        arrow->setArrowCreator(source->getArrowCreator());
        arrow->setArrowMemo(source->getArrowMemo());
        arrow->setCreatorColor(source->getCreatorColor());
        // Ends without axes of their own stay on the chart's main axes.
        if (source->getStartKeyAxis() && source->getStartValueAxis())
            arrow->setStartAxes(source->getStartKeyAxis(), source->getStartValueAxis());
        if (source->getEndKeyAxis() && source->getEndValueAxis())
            arrow->setEndAxes(source->getEndKeyAxis(), source->getEndValueAxis());
        QCPGraph* startCurve = findGraph(source->getStartCurveName());
        QCPGraph* endCurve = findGraph(source->getEndCurveName());
        haveArrowPointStickyOnCurveLine(arrow, startCurve, endCurve);
        haveArrowPointStickyOnCurveAxis(arrow, startCurve, endCurve);
    }
    replot();
}

QVariantList VorlixWorkbench::loadAPIData_from88TotalYaxisList(QString curveName,
                                                               QString arrowCreator)
{
    const ArrowList& items = arrows()->totalYaxisList;
    if (items.isEmpty()) {
        qCDebug(lcTrace) << "return because totalYaxisList.count() == 0";
        return {};
    }
    return ServiceResultReaders::yaxisData(
        items, curveName, arrowCreator, [this](const QString& name) { return findGraph(name); },
        isYlogMode());
}
