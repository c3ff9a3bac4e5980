#include "support/fakereworkhost.h"

#include "arrows/arrowlist.h"
#include "numerics/curvepoints.h"
#include "plot/chartwidget.h"

FakeReworkHost::FakeReworkHost() : m_plot(std::make_unique<QCustomPlot>())
{
    m_plot->xAxis->setRange(0, 100);
}

FakeReworkHost::~FakeReworkHost() = default;

QCPGraph* FakeReworkHost::addCurve(const QString& name, const QVector<double>& keys,
                                   const QVector<double>& values)
{
    QCPGraph* curve = m_plot->addGraph();
    curve->setName(name);
    curve->setData(keys, values, true);
    return curve;
}

QVector<double> FakeReworkHost::keysOf(const QCPGraph* curve)
{
    QVector<double> keys;
    if (curve)
        for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it)
            keys.append(it->key);
    return keys;
}

QWidget* FakeReworkHost::mainWindow()
{
    return nullptr;
}

QRect FakeReworkHost::windowGeometry()
{
    return QRect(100, 100, 800, 600);
}

QCustomPlot* FakeReworkHost::getCustomPlot()
{
    return m_plot.get();
}

UndoService& FakeReworkHost::undo()
{
    return m_undo;
}

Prompter* FakeReworkHost::prompter()
{
    return nullptr;
}

LabelManager* FakeReworkHost::getLabelManager()
{
    return nullptr;
}

XAxisUnit* FakeReworkHost::getXAxisUnit()
{
    return nullptr;
}

AlignmentProcedures* FakeReworkHost::alignmentProcedures()
{
    return nullptr;
}

QCPGraph* FakeReworkHost::findGraph(QString name)
{
    for (int i = 0; i < m_plot->graphCount(); ++i)
        if (m_plot->graph(i)->name() == name)
            return m_plot->graph(i);
    return nullptr;
}

QCPGraph* FakeReworkHost::findGraph(QCPGraph* graph)
{
    return m_plot->hasPlottable(graph) ? graph : nullptr;
}

QCPGraph* FakeReworkHost::copyGraph(QCPGraph* graph)
{
    calls.append(QStringLiteral("copyGraph ") + graph->name());
    QCPGraph* copy = m_plot->addGraph();
    copy->setName(graph->name() + QStringLiteral(" copy"));
    copy->data()->set(*graph->data());
    return copy;
}

void FakeReworkHost::removeGraphFromCustomPlot(QCPGraph* graph)
{
    calls.append(QStringLiteral("removeGraphFromCustomPlot"));
    m_plot->removeGraph(graph);
}

void FakeReworkHost::shiftGroupCurve_in_xAxis(QCPGraph* curve, double delta)
{
    calls.append(QStringLiteral("shiftGroupCurve_in_xAxis %1 %2").arg(curve->name()).arg(delta));
    shiftKeysInPlace(curve, delta);
}

int FakeReworkHost::snapshot(QString info)
{
    calls.append(QStringLiteral("snapshot ") + info);
    return ++lastSnapshot;
}

void FakeReworkHost::showMsg(QString msg, QString title)
{
    calls.append(QStringLiteral("showMsg ") + title);
    messages.append(msg);
}

void FakeReworkHost::show_TwoCurves_only(QString curve1, QString curve2)
{
    calls.append(QStringLiteral("show_TwoCurves_only %1 %2").arg(curve1, curve2));
}

void FakeReworkHost::setReworkWindow_inUse(QString name)
{
    calls.append(QStringLiteral("setReworkWindow_inUse ") + name);
}

void FakeReworkHost::get_undoData_from_dummyFile(QString fileName)
{
    calls.append(QStringLiteral("get_undoData_from_dummyFile ") + fileName);
}

void FakeReworkHost::replot()
{
    calls.append(QStringLiteral("replot"));
}

bool FakeReworkHost::checkNull(QCPGraph*)
{
    calls.append(QStringLiteral("checkNull"));
    return {};
}

QStringList FakeReworkHost::getLegendCurveNames()
{
    calls.append(QStringLiteral("getLegendCurveNames"));
    return {};
}

QList<QCPGraph*>* FakeReworkHost::getGroupedGraphs(QCPGraph*)
{
    calls.append(QStringLiteral("getGroupedGraphs"));
    return {};
}

QList<QCPGraph*> FakeReworkHost::getGroupedGraphs_obj(QCPGraph*)
{
    calls.append(QStringLiteral("getGroupedGraphs_obj"));
    return {};
}

QStringList FakeReworkHost::get_CurveNames_with_SameGroup(QString)
{
    calls.append(QStringLiteral("get_CurveNames_with_SameGroup"));
    return {};
}

QList<QCPGraph*>* FakeReworkHost::get_Curves_with_SameBaseName(QString)
{
    calls.append(QStringLiteral("get_Curves_with_SameBaseName"));
    return {};
}

QList<QCPGraph*>* FakeReworkHost::copyGraphs(QList<QCPGraph*>*)
{
    calls.append(QStringLiteral("copyGraphs"));
    return {};
}

void FakeReworkHost::coverGraph(QCPGraph*, QCPGraph*)
{
    calls.append(QStringLiteral("coverGraph"));
}

QCPGraph* FakeReworkHost::duplicate_a_Graph_and_DrawOnCustomplot(QString, QColor, QString)
{
    calls.append(QStringLiteral("duplicate_a_Graph_and_DrawOnCustomplot"));
    return {};
}

void FakeReworkHost::createHideCurve_Operation(QCPGraph*, QString, int)
{
    calls.append(QStringLiteral("createHideCurve_Operation"));
}

QCPGraphData FakeReworkHost::getLowestPoint(QCPGraph*)
{
    calls.append(QStringLiteral("getLowestPoint"));
    return {};
}

int FakeReworkHost::get_1stValueCounts_CutPointIndex(QCPGraph*, double)
{
    calls.append(QStringLiteral("get_1stValueCounts_CutPointIndex"));
    return {};
}

double FakeReworkHost::get_1stValueCounts_PointValue(QCPGraph*)
{
    calls.append(QStringLiteral("get_1stValueCounts_PointValue"));
    return {};
}

double FakeReworkHost::get_pointPos_by_index(QCPGraph*, int)
{
    calls.append(QStringLiteral("get_pointPos_by_index"));
    return {};
}

double FakeReworkHost::get_pointPos_by_index(QString, int)
{
    calls.append(QStringLiteral("get_pointPos_by_index"));
    return {};
}

double FakeReworkHost::getMaxXPos_ofGraphList(QList<QCPGraph*>)
{
    calls.append(QStringLiteral("getMaxXPos_ofGraphList"));
    return {};
}

void FakeReworkHost::show_AllCurve()
{
    calls.append(QStringLiteral("show_AllCurve"));
}

void FakeReworkHost::show_CurveSeries(QString)
{
    calls.append(QStringLiteral("show_CurveSeries"));
}

void FakeReworkHost::show_CurveSeries_only(QString)
{
    calls.append(QStringLiteral("show_CurveSeries_only"));
}

void FakeReworkHost::show_aBunchofCurves_only(QList<QCPGraph*>*)
{
    calls.append(QStringLiteral("show_aBunchofCurves_only"));
}

void FakeReworkHost::show_aBunchofCurves_only(QList<QCPGraph*>)
{
    calls.append(QStringLiteral("show_aBunchofCurves_only"));
}

void FakeReworkHost::show_aBunchofCurves_only(QStringList)
{
    calls.append(QStringLiteral("show_aBunchofCurves_only"));
}

void FakeReworkHost::showCurve(QCPGraph*)
{
    calls.append(QStringLiteral("showCurve"));
}

void FakeReworkHost::setCurveVisible_forGraph(QCPGraph*)
{
    calls.append(QStringLiteral("setCurveVisible_forGraph"));
}

void FakeReworkHost::setCurveHidden_forGraph(QCPGraph*)
{
    calls.append(QStringLiteral("setCurveHidden_forGraph"));
}

void FakeReworkHost::deSelectAll()
{
    calls.append(QStringLiteral("deSelectAll"));
}

void FakeReworkHost::select_Curve_And_Item(QCPGraph*, bool)
{
    calls.append(QStringLiteral("select_Curve_And_Item"));
}

QCPGraph* FakeReworkHost::select_a_Curve_Contains(QString)
{
    calls.append(QStringLiteral("select_a_Curve_Contains"));
    return {};
}

void FakeReworkHost::getCurveInfo(QCPGraph*)
{
    calls.append(QStringLiteral("getCurveInfo"));
}

void FakeReworkHost::replotCurves(int)
{
    calls.append(QStringLiteral("replotCurves"));
}

void FakeReworkHost::z_stackPush(QString)
{
    calls.append(QStringLiteral("z_stackPush"));
}

void FakeReworkHost::saveCurves(QString)
{
    calls.append(QStringLiteral("saveCurves"));
}

QString FakeReworkHost::getDummyPath()
{
    calls.append(QStringLiteral("getDummyPath"));
    return {};
}

void FakeReworkHost::shiftCurve_in_yAxis(QCPGraph*, double, double, double)
{
    calls.append(QStringLiteral("shiftCurve_in_yAxis"));
}

void FakeReworkHost::shiftCurve_in_yAxis(QCPGraph*, double, QList<double>*, QList<double>*)
{
    calls.append(QStringLiteral("shiftCurve_in_yAxis"));
}

void FakeReworkHost::shiftGroupCurve_in_yAxis(QCPGraph*, double)
{
    calls.append(QStringLiteral("shiftGroupCurve_in_yAxis"));
}

void FakeReworkHost::scaleCurve_in_yAxis(QCPGraph*, double, double)
{
    calls.append(QStringLiteral("scaleCurve_in_yAxis"));
}

void FakeReworkHost::setMagnify_for_Curve_yAxis(QCPGraph*, QString, double)
{
    calls.append(QStringLiteral("setMagnify_for_Curve_yAxis"));
}

void FakeReworkHost::setMagnify_for_Curve_xAxis_twoLines(QCPGraph*, double, double, double)
{
    calls.append(QStringLiteral("setMagnify_for_Curve_xAxis_twoLines"));
}

void FakeReworkHost::setMagnify_for_GroupedCurve_xAxis(QList<QCPGraph*>*, double, double)
{
    calls.append(QStringLiteral("setMagnify_for_GroupedCurve_xAxis"));
}

void FakeReworkHost::setMagnify_for_GroupedCurve_xAxis_threeLines(QList<QCPGraph*>*, double, double,
                                                                  double, double, const KeyColumns*)
{
    calls.append(QStringLiteral("setMagnify_for_GroupedCurve_xAxis_threeLines"));
}

QCPGraph* FakeReworkHost::createSplitLine(QCPGraph*, double, QString, QColor)
{
    calls.append(QStringLiteral("createSplitLine"));
    return {};
}

QCPGraph* FakeReworkHost::getSegment_NextTo_SplitLine(QString, QCPGraph*)
{
    calls.append(QStringLiteral("getSegment_NextTo_SplitLine"));
    return {};
}

QCPGraph* FakeReworkHost::getSegment_NextTo_SplitLine(QString, double)
{
    calls.append(QStringLiteral("getSegment_NextTo_SplitLine"));
    return {};
}

int FakeReworkHost::get_CutPointIndex(QString, double)
{
    calls.append(QStringLiteral("get_CutPointIndex"));
    return {};
}

void FakeReworkHost::select_and_splitCurve(QString, double)
{
    calls.append(QStringLiteral("select_and_splitCurve"));
}

void FakeReworkHost::splitSingleGraph_by_point(QCPGraph*, QCPGraphData)
{
    calls.append(QStringLiteral("splitSingleGraph_by_point"));
}

void FakeReworkHost::merge_all_spllitedCurves()
{
    calls.append(QStringLiteral("merge_all_spllitedCurves"));
}

QString FakeReworkHost::on_actionMerge_selected_2_triggered()
{
    calls.append(QStringLiteral("on_actionMerge_selected_2_triggered"));
    return {};
}

QString FakeReworkHost::doAutoProcess_ManipulateMerge(QCPGraph*)
{
    calls.append(QStringLiteral("doAutoProcess_ManipulateMerge"));
    return {};
}

QString FakeReworkHost::doReplace_and_Merge(QCPGraph*, QCPGraph*)
{
    calls.append(QStringLiteral("doReplace_and_Merge"));
    return {};
}

QString FakeReworkHost::doAtomicUnitAlign(QCPGraph*, QCPGraph*)
{
    calls.append(QStringLiteral("doAtomicUnitAlign"));
    return {};
}

QString FakeReworkHost::do_PeakAlign_by_Magnify(QCPGraph*, QCPGraph*)
{
    calls.append(QStringLiteral("do_PeakAlign_by_Magnify"));
    return {};
}

QString FakeReworkHost::apply_O_background_betweenBoundaries(QCPGraph*, double, double)
{
    calls.append(QStringLiteral("apply_O_background_betweenBoundaries"));
    return {};
}

void FakeReworkHost::setGraphTooltip(QCPGraph*, QString)
{
    calls.append(QStringLiteral("setGraphTooltip"));
}

QString FakeReworkHost::getGraphTooltip(QCPGraph*)
{
    calls.append(QStringLiteral("getGraphTooltip"));
    return {};
}

void FakeReworkHost::setColor(QCPGraph*, QColor)
{
    calls.append(QStringLiteral("setColor"));
}

void FakeReworkHost::setWidth(QCPGraph*, int)
{
    calls.append(QStringLiteral("setWidth"));
}

void FakeReworkHost::setGraph_to_yAxis1(QCPGraph*)
{
    calls.append(QStringLiteral("setGraph_to_yAxis1"));
}

void FakeReworkHost::setGraph_to_yAxis2(QCPGraph*)
{
    calls.append(QStringLiteral("setGraph_to_yAxis2"));
}

QCPGraph* FakeReworkHost::createUnRemovable_VerticalReferenceLine(double, QString)
{
    calls.append(QStringLiteral("createUnRemovable_VerticalReferenceLine"));
    return {};
}

void FakeReworkHost::deleteUnRemovable_ReferenceLine(QCPGraph*)
{
    calls.append(QStringLiteral("deleteUnRemovable_ReferenceLine"));
}

void FakeReworkHost::shiftVerticalReferenceLineToPosition(QCPGraph*, double)
{
    calls.append(QStringLiteral("shiftVerticalReferenceLineToPosition"));
}

void FakeReworkHost::setReferenceLineColor(QCPGraph*, QColor)
{
    calls.append(QStringLiteral("setReferenceLineColor"));
}

QColor FakeReworkHost::getUnRemovableReferenceLineColor()
{
    calls.append(QStringLiteral("getUnRemovableReferenceLineColor"));
    return {};
}

QColor FakeReworkHost::getUnRemovableReferenceLineHighLightColor()
{
    calls.append(QStringLiteral("getUnRemovableReferenceLineHighLightColor"));
    return {};
}

QColor FakeReworkHost::getBoundaryLeftColor()
{
    calls.append(QStringLiteral("getBoundaryLeftColor"));
    return {};
}

QColor FakeReworkHost::getBoundaryRightColor()
{
    calls.append(QStringLiteral("getBoundaryRightColor"));
    return {};
}

bool FakeReworkHost::isXlogMode()
{
    calls.append(QStringLiteral("isXlogMode"));
    return {};
}

bool FakeReworkHost::isYlogMode()
{
    calls.append(QStringLiteral("isYlogMode"));
    return {};
}

double FakeReworkHost::get_center_of_xAxis()
{
    calls.append(QStringLiteral("get_center_of_xAxis"));
    return {};
}

double FakeReworkHost::get_center_of_yAxis()
{
    calls.append(QStringLiteral("get_center_of_yAxis"));
    return {};
}

void FakeReworkHost::setShowInfoPointVisible(bool)
{
    calls.append(QStringLiteral("setShowInfoPointVisible"));
}

QColor FakeReworkHost::getPanelBackgroundColor()
{
    calls.append(QStringLiteral("getPanelBackgroundColor"));
    return {};
}

bool FakeReworkHost::isUIDarkTheme()
{
    calls.append(QStringLiteral("isUIDarkTheme"));
    return {};
}

void FakeReworkHost::showCriticalMsg(QString)
{
    calls.append(QStringLiteral("showCriticalMsg"));
}

void FakeReworkHost::showStatusBarMsg(QString, int)
{
    calls.append(QStringLiteral("showStatusBarMsg"));
}

int FakeReworkHost::showYesNoDialog(QString, QString)
{
    calls.append(QStringLiteral("showYesNoDialog"));
    return {};
}

void FakeReworkHost::debugVariable(QString, double)
{
    calls.append(QStringLiteral("debugVariable"));
}

void FakeReworkHost::legendChangedSignal(QStringList)
{
    calls.append(QStringLiteral("legendChangedSignal"));
}

ArrowList FakeReworkHost::getSingleActionArrowList()
{
    calls.append(QStringLiteral("getSingleActionArrowList"));
    return {};
}

void FakeReworkHost::appendSingleActionArrowList(ArrowList)
{
    calls.append(QStringLiteral("appendSingleActionArrowList"));
}

ArrowData* FakeReworkHost::popSingleActionArrowList()
{
    calls.append(QStringLiteral("popSingleActionArrowList"));
    return {};
}

void FakeReworkHost::clearArrowDataInSingleActionArrowList()
{
    calls.append(QStringLiteral("clearArrowDataInSingleActionArrowList"));
}

void FakeReworkHost::changeSingleActionArrowListToShortVersion()
{
    calls.append(QStringLiteral("changeSingleActionArrowListToShortVersion"));
}

void FakeReworkHost::changeSingleActionArrowListToStickyVersion()
{
    calls.append(QStringLiteral("changeSingleActionArrowListToStickyVersion"));
}

void FakeReworkHost::setId_andDefaultStartEndName_andExtractProfileTraits(int, QString, QString)
{
    calls.append(QStringLiteral("setId_andDefaultStartEndName_andExtractProfileTraits"));
}

bool FakeReworkHost::isAnyStartEndNameIdentical()
{
    calls.append(QStringLiteral("isAnyStartEndNameIdentical"));
    return {};
}

void FakeReworkHost::setAllArrowItemsVisible(bool)
{
    calls.append(QStringLiteral("setAllArrowItemsVisible"));
}

void FakeReworkHost::deleteAllArrowItemsByCreator(QString)
{
    calls.append(QStringLiteral("deleteAllArrowItemsByCreator"));
}

void FakeReworkHost::optimizeAllArrowItems()
{
    calls.append(QStringLiteral("optimizeAllArrowItems"));
}

QList<ArrowData*> FakeReworkHost::paintRedundancyArrow()
{
    calls.append(QStringLiteral("paintRedundancyArrow"));
    return {};
}

void FakeReworkHost::saveArrowDataToArrowList_andExportLater()
{
    calls.append(QStringLiteral("saveArrowDataToArrowList_andExportLater"));
}

int FakeReworkHost::appendArrowList_toTotalArrowList(ArrowList)
{
    calls.append(QStringLiteral("appendArrowList_toTotalArrowList"));
    return {};
}

int FakeReworkHost::removeArrowDataInTotalArrowList_byArrowList(ArrowList)
{
    calls.append(QStringLiteral("removeArrowDataInTotalArrowList_byArrowList"));
    return {};
}

int FakeReworkHost::revisedArrowDataInTotalArrowList_byArrowList(ArrowList)
{
    calls.append(QStringLiteral("revisedArrowDataInTotalArrowList_byArrowList"));
    return {};
}

void FakeReworkHost::updateYaxisTotalArrowList(QString, QString, double, double, int)
{
    calls.append(QStringLiteral("updateYaxisTotalArrowList"));
}

void FakeReworkHost::rewindTuningEffectedList_byRewindList(ArrowList, ArrowList, QString)
{
    calls.append(QStringLiteral("rewindTuningEffectedList_byRewindList"));
}

QJsonArray FakeReworkHost::doRewindOnArrowListJsonArray(QJsonArray, QString)
{
    calls.append(QStringLiteral("doRewindOnArrowListJsonArray"));
    return {};
}

QList<ArrowList> FakeReworkHost::getAPIToManualTransformedList_of_ArrowList(ArrowList, QString)
{
    calls.append(QStringLiteral("getAPIToManualTransformedList_of_ArrowList"));
    return {};
}

QList<QCPGraph*> FakeReworkHost::getStartEndCurveList_fromArrowList(ArrowList)
{
    calls.append(QStringLiteral("getStartEndCurveList_fromArrowList"));
    return {};
}

void FakeReworkHost::setArrowsAlignReworkWindow_reworkCurves(QList<QCPGraph*>)
{
    calls.append(QStringLiteral("setArrowsAlignReworkWindow_reworkCurves"));
}

QList<QList<double>> FakeReworkHost::getMQWArrowItems_anchors(QList<ArrowData*>*)
{
    calls.append(QStringLiteral("getMQWArrowItems_anchors"));
    return {};
}

QString FakeReworkHost::getArrowLineDataFileName(QString)
{
    calls.append(QStringLiteral("getArrowLineDataFileName"));
    return {};
}

bool FakeReworkHost::arrowLineDataJsonFormatDoesNotExist(QString)
{
    calls.append(QStringLiteral("arrowLineDataJsonFormatDoesNotExist"));
    return {};
}

QJsonArray FakeReworkHost::getArrowLineJsonArray(QString, QString)
{
    calls.append(QStringLiteral("getArrowLineJsonArray"));
    return {};
}

void FakeReworkHost::loadArrowLineData_fromJsonFormat(int, QString)
{
    calls.append(QStringLiteral("loadArrowLineData_fromJsonFormat"));
}

void FakeReworkHost::loadArrowData_from88TotalArrowList(QString, QString, QString)
{
    calls.append(QStringLiteral("loadArrowData_from88TotalArrowList"));
}

QVariantList FakeReworkHost::loadAPIData_from88TotalYaxisList(QString, QString)
{
    calls.append(QStringLiteral("loadAPIData_from88TotalYaxisList"));
    return {};
}

QString FakeReworkHost::doMQWAlign(QCPGraph* srcCurve, QCPGraph* desCurve, QString mqwRatio)
{
    calls.append(QStringLiteral("doMQWAlign %1 %2 %3 %4")
                     .arg(srcCurve ? srcCurve->name() : QStringLiteral("-"),
                          desCurve ? desCurve->name() : QStringLiteral("-"), mqwRatio,
                          m_undo.paused() ? QStringLiteral("paused") : QStringLiteral("recording")));
    bool ok = false;
    const double ratio = mqwRatio.toDouble(&ok);
    if (!srcCurve || !desCurve || !ok || srcCurve->data()->size() < 2 || desCurve->data()->isEmpty())
        return QStringLiteral("fail__ no MQW block");
    const double first = srcCurve->data()->constBegin()->key;
    const double last = (srcCurve->data()->constEnd() - 1)->key;
    const double target = ratio * (desCurve->data()->constEnd() - 1)->key;
    const double factor = (target - first) / (last - first);
    QVector<double> keys, values;
    for (auto it = srcCurve->data()->constBegin(); it != srcCurve->data()->constEnd(); ++it) {
        keys.append(first + (it->key - first) * factor);
        values.append(it->value);
    }
    srcCurve->setData(keys, values, true);
    return QStringLiteral("done");
}

// --- Rewind of a whole group ---

void FakeReworkHost::coverGraphs(QList<QCPGraph*>, QList<QCPGraph*>)
{
    calls.append(QStringLiteral("coverGraphs"));
}
