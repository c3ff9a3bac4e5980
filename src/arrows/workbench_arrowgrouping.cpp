// Service arrows action by action, as the main window offers them to the
// service align procedures, the helper and the arrows rework window: the
// grouping and the key transform of ArrowGrouping, with the action order
// read from the open auto-process helper, and the rewind of applied arrows
// and of arrow-line files.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "arrows/arrowdata.h"
#include "arrows/arrowgrouping.h"
#include "arrows/arrowstore.h"
#include "autoprocess/sautoprocesser.h"
#include "platform/debugchannel.h"

QList<ArrowList> VorlixWorkbench::getAPIToManualTransformedList_of_ArrowList(ArrowList arrowList,
                                                                             QString startOrder)
{
    qCDebug(lcTrace)
        << "QList<ArrowList> VorlixWorkbench::getAPIToManualTransformedList_of_ArrowList"
           "(ArrowList arrowList, QString startOrder) { START";
    autoProcessorList.removeAll(nullptr);
    if (autoProcessorList.isEmpty()) {
        qCDebug(lcTrace) << "return because autoProcessors->count() == 0";
        return {};
    }
    if (arrowList.isEmpty()) {
        qCDebug(lcTrace) << "return because arrowList.count() == 0";
        return {};
    }
    qCDebug(lcTrace) << "get action order";
    const QStringList actionOrder = autoProcessorList.first()->getPointToPointSrcCurveIdList();
    if (actionOrder.isEmpty()) {
        qCDebug(lcTrace) << "warning return because actionOrder.count() == 0";
        return {};
    }
    if (DebugChannel::isOn())
        for (const QString& id : ArrowGrouping::withoutMissingCurves(actionOrder))
            qCDebug(lcTrace).noquote() << "curveId: " + id;
    qCDebug(lcTrace) << "1. grouped arrows by action order(action can be saperated by arrow's "
                        "start curve)";
    qCDebug(lcTrace) << "2. sort arrows by xPos in each group in actionMap and effectedMap";
    qCDebug(lcTrace) << " 3. do arrow align group by group";
    qCDebug(lcTrace) << "    3.1 get actionOrder";
    qCDebug(lcTrace) << "    3.2 update effectedList by actionOrder";
    const QList<ArrowList> perAction =
        ArrowGrouping::apiToManualTransform(arrowList, actionOrder, startOrder);
    qCDebug(lcTrace)
        << "QList<ArrowList> VorlixWorkbench::getAPIToManualTransformedList_of_ArrowList"
           "(ArrowList arrowList, QString startOrder) { END";
    return perAction;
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
    qCDebug(lcTrace) << "QString VorlixWorkbench::doTalvik88PointToPointAlignRewind() { START";
    const QStringList files =
        getOpenFileNames(QStringLiteral("Step 1: Select un-rewind arrowData.json"),
                         getSaveFilePath(), QStringLiteral("Data Files (*.json)"));
    QStringList notWritten;
    for (const QString& file : files) {
        const QJsonArray rewound = doRewindOnArrowListJsonArray(getArrowLineJsonArray(file));
        const QJsonObject document{{QStringLiteral("type"), QStringLiteral("arrowList")},
                                   {QStringLiteral("arrowList"), rewound}};
        // Only the file name is taken from the choice: the rewound file
        // stays in the chosen file's folder whatever the name holds.
        const QFileInfo chosen(file);
        const QString target =
            chosen.absolutePath() + QStringLiteral("/rewind_") + chosen.fileName();
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(QJsonDocument(document).toJson(QJsonDocument::Indented)) < 0 || !out.commit())
            notWritten << target;
    }
    if (!notWritten.isEmpty())
        showMsg(QStringLiteral("File cannot be saved:\n") + notWritten.join(QLatin1Char('\n')),
                QStringLiteral("Warning"));
    qCDebug(lcTrace) << "QString VorlixWorkbench::doTalvik88PointToPointAlignRewind() { END";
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
