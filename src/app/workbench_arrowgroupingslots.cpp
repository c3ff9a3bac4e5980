// The main window's service-arrow slots: the grouping, key transform and
// rewind of ArrowGrouping, with the action order read from the open
// auto-process helper.
#include "app/vorlixworkbench.h"

#include "arrows/arrowdata.h"
#include "arrows/arrowgrouping.h"
#include "arrows/arrowstore.h"
#include "autoprocess/sautoprocesser.h"

QList<ArrowList> VorlixWorkbench::getAPIToManualTransformedList_of_ArrowList(ArrowList arrowList,
                                                                             QString startOrder)
{
    // The open helper's steps give the order of the actions.
    autoProcessorList.removeAll(nullptr);
    const QStringList actionOrder =
        autoProcessorList.isEmpty() ? QStringList()
                                    : autoProcessorList.first()->getPointToPointSrcCurveIdList();
    if (arrowList.isEmpty() || actionOrder.isEmpty())
        return {};
    return ArrowGrouping::apiToManualTransform(arrowList, actionOrder, startOrder);
}

QMap<QString, ArrowList> VorlixWorkbench::getArrowGroupedBy(QString curveType, ArrowList arrowList)
{
    return ArrowGrouping::getArrowGroupedBy(curveType, arrowList);
}

QMap<QString, ArrowList>
VorlixWorkbench::sortArrowList_inCurveIdMap(QMap<QString, ArrowList> curveIdMap, QString sortType)
{
    return ArrowGrouping::sortArrowList_inCurveIdMap(curveIdMap, sortType);
}

void VorlixWorkbench::fineTuningEffectedList_byArrowList(ArrowList effectedList,
                                                         ArrowList arrowList)
{
    ArrowGrouping::fineTuningEffectedList_byArrowList(effectedList, arrowList);
}

QList<QCPGraph*> VorlixWorkbench::getStartEndCurveList_from88TotalArrowList()
{
    return getStartEndCurveList_fromArrowList(arrows()->totalArrowList);
}

void VorlixWorkbench::rewindTuningEffectedList_byRewindList(ArrowList effectedList,
                                                            ArrowList rewindList,
                                                            QString effectedType)
{
    ArrowGrouping::rewindTuningEffectedList_byRewindList(effectedList, rewindList, effectedType);
}

QJsonArray VorlixWorkbench::doRewindOnArrowListJsonArray(QJsonArray arrowListJsonArray,
                                                         QString discontinueOrder)
{
    // The helper's steps say which curve each action moved; without an open
    // helper the arrows keep the start curves they were drawn from, rather
    // than all falling into one group of unknown curves.
    autoProcessorList.removeAll(nullptr);
    const bool helperOpen = !autoProcessorList.isEmpty();
    return ArrowGrouping::rewindJsonArray(
        arrowListJsonArray, discontinueOrder,
        [this, helperOpen](const QString& curveName, int actionId) {
            return helperOpen ? reviseCurveId_byActionId(curveName, actionId) : curveName;
        });
}

QString VorlixWorkbench::doTalvik88PointToPointAlignRewind()
{
    const QStringList notWritten = ArrowGrouping::writeRewoundArrowLineFiles(
        getOpenFileNames(QStringLiteral("Step 1: Select un-rewind arrowData.json"),
                         getSaveFilePath(), QStringLiteral("Data Files (*.json)")),
        [this](const QString& file) {
            return doRewindOnArrowListJsonArray(getArrowLineJsonArray(file));
        });
    if (!notWritten.isEmpty())
        showMsg(QStringLiteral("File cannot be saved:\n") + notWritten.join(QLatin1Char('\n')),
                QStringLiteral("Warning"));
    return QStringLiteral("done");
}

// The chart is redrawn as it stands: the main window's redraw would give
// the step's arrows their theme and creator colours back at once.
QList<ArrowData*> VorlixWorkbench::paintRedundancyArrow()
{
    const QList<ArrowData*> redundant = arrows()->singleActionArrowList.paintRedundancyArrow();
    getCustomPlot()->replot(QCustomPlot::rpQueuedReplot);
    return redundant;
}

QList<ArrowData*> VorlixWorkbench::paintRedundancyArrow_byTotalArrowList()
{
    const QList<ArrowData*> redundant = arrows()->totalArrowList.paintRedundancyArrow();
    getCustomPlot()->replot(QCustomPlot::rpQueuedReplot);
    return redundant;
}
