#include "app/workbenchreworkhost.h"

#include "app/vorlixworkbench.h"
#include "arrows/arrowlist.h"
#include "chart/curvestore.h"
#include "features/featurealignment.h"
#include "platform/workbenchsignals.h"

WorkbenchReworkHost::WorkbenchReworkHost(VorlixWorkbench* vorlix)
    : ReworkHost(vorlix), m_vorlix(vorlix)
{
}

ReworkHost* VorlixWorkbench::reworkHost() const
{
    return findChild<ReworkHost*>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget* WorkbenchReworkHost::mainWindow()
{
    return m_vorlix;
}

QRect WorkbenchReworkHost::windowGeometry()
{
    return QRect(m_vorlix->x(), m_vorlix->y(), m_vorlix->width(), m_vorlix->height());
}

QCustomPlot* WorkbenchReworkHost::getCustomPlot()
{
    return m_vorlix->getCustomPlot();
}

UndoService& WorkbenchReworkHost::undo()
{
    return m_vorlix->undo;
}

Prompter* WorkbenchReworkHost::prompter()
{
    return m_vorlix->prompter();
}

LabelManager* WorkbenchReworkHost::getLabelManager()
{
    return m_vorlix->getLabelManager();
}

XAxisUnit* WorkbenchReworkHost::getXAxisUnit()
{
    return m_vorlix->getXAxisUnit();
}

AlignmentProcedures* WorkbenchReworkHost::alignmentProcedures()
{
    return &m_vorlix->featureAlignment().procedures();
}

QCPGraph* WorkbenchReworkHost::findGraph(QString name)
{
    return m_vorlix->findGraph(name);
}

QCPGraph* WorkbenchReworkHost::findGraph(QCPGraph* graph)
{
    return m_vorlix->findGraph(graph);
}

bool WorkbenchReworkHost::checkNull(QCPGraph* graph)
{
    return m_vorlix->checkNull(graph);
}

QStringList WorkbenchReworkHost::getLegendCurveNames()
{
    return m_vorlix->getLegendCurveNames();
}

QList<QCPGraph*>* WorkbenchReworkHost::getGroupedGraphs(QCPGraph* graph)
{
    return m_vorlix->getGroupedGraphs(graph);
}

QList<QCPGraph*> WorkbenchReworkHost::getGroupedGraphs_obj(QCPGraph* graph)
{
    return m_vorlix->getGroupedGraphs_obj(graph);
}

QStringList WorkbenchReworkHost::get_CurveNames_with_SameGroup(QString curveName)
{
    return m_vorlix->get_CurveNames_with_SameGroup(curveName);
}

QList<QCPGraph*>* WorkbenchReworkHost::get_Curves_with_SameBaseName(QString CurveName)
{
    return m_vorlix->get_Curves_with_SameBaseName(CurveName);
}

QCPGraph* WorkbenchReworkHost::copyGraph(QCPGraph* graph)
{
    return m_vorlix->copyGraph(graph);
}

QList<QCPGraph*>* WorkbenchReworkHost::copyGraphs(QList<QCPGraph*>* groupedGraphs)
{
    return m_vorlix->copyGraphs(groupedGraphs);
}

void WorkbenchReworkHost::coverGraph(QCPGraph* graph1, QCPGraph* graph2)
{
    m_vorlix->coverGraph(graph1, graph2);
}

QCPGraph* WorkbenchReworkHost::duplicate_a_Graph_and_DrawOnCustomplot(QString curveName,
                                                                      QColor color,
                                                                      QString dupGraphName)
{
    return m_vorlix->duplicate_a_Graph_and_DrawOnCustomplot(curveName, color, dupGraphName);
}

void WorkbenchReworkHost::createHideCurve_Operation(QCPGraph* createdCurve, QString curveName,
                                                    int scatterStyle)
{
    m_vorlix->createHideCurve_Operation(createdCurve, curveName, scatterStyle);
}

void WorkbenchReworkHost::removeGraphFromCustomPlot(QCPGraph* graph)
{
    m_vorlix->removeGraphFromCustomPlot(graph);
}

QCPGraphData WorkbenchReworkHost::getLowestPoint(QCPGraph* graph)
{
    return m_vorlix->getLowestPoint(graph);
}

int WorkbenchReworkHost::get_1stValueCounts_CutPointIndex(QCPGraph* graph, double threshold)
{
    return m_vorlix->get_1stValueCounts_CutPointIndex(graph, threshold);
}

double WorkbenchReworkHost::get_1stValueCounts_PointValue(QCPGraph* graph)
{
    return m_vorlix->get_1stValueCounts_PointValue(graph);
}

double WorkbenchReworkHost::get_pointPos_by_index(QCPGraph* curve, int targetPoint_index)
{
    return m_vorlix->get_pointPos_by_index(curve, targetPoint_index);
}

double WorkbenchReworkHost::get_pointPos_by_index(QString curveName, int targetPoint_index)
{
    return m_vorlix->get_pointPos_by_index(curveName, targetPoint_index);
}

double WorkbenchReworkHost::getMaxXPos_ofGraphList(QList<QCPGraph*> graphList)
{
    return m_vorlix->getMaxXPos_ofGraphList(graphList);
}

void WorkbenchReworkHost::show_AllCurve()
{
    m_vorlix->show_AllCurve();
}

void WorkbenchReworkHost::show_CurveSeries(QString CurveName)
{
    m_vorlix->show_CurveSeries(CurveName);
}

void WorkbenchReworkHost::show_CurveSeries_only(QString CurveName)
{
    m_vorlix->show_CurveSeries_only(CurveName);
}

void WorkbenchReworkHost::show_TwoCurves_only(QString curve1, QString curve2)
{
    m_vorlix->show_TwoCurves_only(curve1, curve2);
}

void WorkbenchReworkHost::show_aBunchofCurves_only(QList<QCPGraph*>* a_bunch_of_curves)
{
    m_vorlix->show_aBunchofCurves_only(a_bunch_of_curves);
}

void WorkbenchReworkHost::show_aBunchofCurves_only(QList<QCPGraph*> a_bunch_of_curves)
{
    m_vorlix->show_aBunchofCurves_only(a_bunch_of_curves);
}

void WorkbenchReworkHost::show_aBunchofCurves_only(QStringList a_bunch_of_curves)
{
    m_vorlix->show_aBunchofCurves_only(a_bunch_of_curves);
}

void WorkbenchReworkHost::showCurve(QCPGraph* curve)
{
    m_vorlix->showCurve(curve);
}

void WorkbenchReworkHost::setCurveVisible_forGraph(QCPGraph* graph)
{
    m_vorlix->setCurveVisible_forGraph(graph);
}

void WorkbenchReworkHost::setCurveHidden_forGraph(QCPGraph* graph)
{
    m_vorlix->setCurveHidden_forGraph(graph);
}

void WorkbenchReworkHost::deSelectAll()
{
    m_vorlix->deSelectAll();
}

void WorkbenchReworkHost::select_Curve_And_Item(QCPGraph* graph, bool setSelect)
{
    m_vorlix->select_Curve_And_Item(graph, setSelect);
}

QCPGraph* WorkbenchReworkHost::select_a_Curve_Contains(QString curveNameBase)
{
    return m_vorlix->select_a_Curve_Contains(curveNameBase);
}

void WorkbenchReworkHost::getCurveInfo(QCPGraph* graph)
{
    m_vorlix->getCurveInfo(graph);
}

int WorkbenchReworkHost::snapshot(QString info)
{
    return m_vorlix->snapshot(info);
}

void WorkbenchReworkHost::replotCurves(int stackPointer)
{
    m_vorlix->replotCurves(stackPointer);
}

void WorkbenchReworkHost::z_stackPush(QString actionRecord)
{
    m_vorlix->z_stackPush(actionRecord);
}

void WorkbenchReworkHost::saveCurves(QString fileName)
{
    m_vorlix->saveCurves(fileName);
}

void WorkbenchReworkHost::get_undoData_from_dummyFile(QString fileName)
{
    m_vorlix->get_undoData_from_dummyFile(fileName);
}

QString WorkbenchReworkHost::getDummyPath()
{
    return m_vorlix->getDummyPath();
}

void WorkbenchReworkHost::shiftCurve_in_yAxis(QCPGraph* graph, double delta, double boundaryLeft,
                                              double boundaryRight)
{
    m_vorlix->shiftCurve_in_yAxis(graph, delta, boundaryLeft, boundaryRight);
}

void WorkbenchReworkHost::shiftCurve_in_yAxis(QCPGraph* graph, double delta,
                                              QList<double>* boundariesLeft,
                                              QList<double>* boundariesRight)
{
    m_vorlix->shiftCurve_in_yAxis(graph, delta, boundariesLeft, boundariesRight);
}

void WorkbenchReworkHost::shiftGroupCurve_in_xAxis(QCPGraph* curve, double delta)
{
    m_vorlix->shiftGroupCurve_in_xAxis(curve, delta);
}

void WorkbenchReworkHost::shiftGroupCurve_in_yAxis(QCPGraph* curve, double delta)
{
    m_vorlix->shiftGroupCurve_in_yAxis(curve, delta);
}

void WorkbenchReworkHost::scaleCurve_in_yAxis(QCPGraph* graph, double scale_power,
                                              double scale_magnify)
{
    m_vorlix->scaleCurve_in_yAxis(graph, scale_power, scale_magnify);
}

void WorkbenchReworkHost::setMagnify_for_Curve_yAxis(QCPGraph* originalCurve, QString curveName,
                                                     double scale_y)
{
    m_vorlix->setMagnify_for_Curve_yAxis(originalCurve, curveName, scale_y);
}

void WorkbenchReworkHost::setMagnify_for_Curve_xAxis_twoLines(QCPGraph* curveGoingToBeChanged,
                                                              double scaleX, double effectLine,
                                                              double endLine)
{
    m_vorlix->setMagnify_for_Curve_xAxis_twoLines(curveGoingToBeChanged, scaleX, effectLine,
                                                  endLine);
}

void WorkbenchReworkHost::setMagnify_for_GroupedCurve_xAxis(QList<QCPGraph*>* originalCurve,
                                                            double scale_x, double line)
{
    m_vorlix->setMagnify_for_GroupedCurve_xAxis(originalCurve, scale_x, line);
}

void WorkbenchReworkHost::setMagnify_for_GroupedCurve_xAxis_threeLines(
    QList<QCPGraph*>* originalCurve, double scale_x, double effectLine, double inbetweenLine,
    double endLine, const KeyColumns* copyKeys)
{
    m_vorlix->setMagnify_for_GroupedCurve_xAxis_threeLines(originalCurve, scale_x, effectLine,
                                                           inbetweenLine, endLine, copyKeys);
}

QCPGraph* WorkbenchReworkHost::createSplitLine(QCPGraph* splitLine, double pos, QString lineType,
                                               QColor color)
{
    return m_vorlix->createSplitLine(splitLine, pos, lineType, color);
}

QCPGraph* WorkbenchReworkHost::getSegment_NextTo_SplitLine(QString curveName, QCPGraph* splitLine)
{
    return m_vorlix->getSegment_NextTo_SplitLine(curveName, splitLine);
}

QCPGraph* WorkbenchReworkHost::getSegment_NextTo_SplitLine(QString curveName, double splitLine_pos)
{
    return m_vorlix->getSegment_NextTo_SplitLine(curveName, splitLine_pos);
}

int WorkbenchReworkHost::get_CutPointIndex(QString curveName, double splitLinePos)
{
    return m_vorlix->get_CutPointIndex(curveName, splitLinePos);
}

void WorkbenchReworkHost::select_and_splitCurve(QString curveName, double splitLine_pos)
{
    m_vorlix->select_and_splitCurve(curveName, splitLine_pos);
}

void WorkbenchReworkHost::splitSingleGraph_by_point(QCPGraph* graph, QCPGraphData point)
{
    m_vorlix->splitSingleGraph_by_point(graph, point);
}

void WorkbenchReworkHost::merge_all_spllitedCurves()
{
    m_vorlix->merge_all_spllitedCurves();
}

QString WorkbenchReworkHost::on_actionMerge_selected_2_triggered()
{
    return m_vorlix->on_actionMerge_selected_2_triggered();
}

QString WorkbenchReworkHost::doAutoProcess_ManipulateMerge(QCPGraph* graph)
{
    return m_vorlix->doAutoProcess_ManipulateMerge(graph);
}

QString WorkbenchReworkHost::doReplace_and_Merge(QCPGraph* inputCurve_1, QCPGraph* inputCurve_2)
{
    return m_vorlix->doReplace_and_Merge(inputCurve_1, inputCurve_2);
}

QString WorkbenchReworkHost::doAtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return m_vorlix->doAtomicUnitAlign(srcCurve, desCurve);
}

QString WorkbenchReworkHost::do_PeakAlign_by_Magnify(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return m_vorlix->do_PeakAlign_by_Magnify(srcCurve, desCurve);
}

QString WorkbenchReworkHost::apply_O_background_betweenBoundaries(QCPGraph* srcCurve_O,
                                                                  double startLine, double endLine)
{
    return m_vorlix->apply_O_background_betweenBoundaries(srcCurve_O, startLine, endLine);
}

void WorkbenchReworkHost::setGraphTooltip(QCPGraph* graph, QString tooltip)
{
    m_vorlix->setGraphTooltip(graph, tooltip);
}

QString WorkbenchReworkHost::getGraphTooltip(QCPGraph* graph)
{
    return m_vorlix->getGraphTooltip(graph);
}

void WorkbenchReworkHost::setColor(QCPGraph* curve, QColor color)
{
    m_vorlix->setColor(curve, color);
}

void WorkbenchReworkHost::setWidth(QCPGraph* curve, int width)
{
    m_vorlix->setWidth(curve, width);
}

void WorkbenchReworkHost::setGraph_to_yAxis1(QCPGraph* graph)
{
    m_vorlix->setGraph_to_yAxis1(graph);
}

void WorkbenchReworkHost::setGraph_to_yAxis2(QCPGraph* graph)
{
    m_vorlix->setGraph_to_yAxis2(graph);
}

QCPGraph* WorkbenchReworkHost::createUnRemovable_VerticalReferenceLine(double pos, QString id)
{
    return m_vorlix->createUnRemovable_VerticalReferenceLine(pos, id);
}

void WorkbenchReworkHost::deleteUnRemovable_ReferenceLine(QCPGraph* referenceLine)
{
    m_vorlix->deleteUnRemovable_ReferenceLine(referenceLine);
}

void WorkbenchReworkHost::shiftVerticalReferenceLineToPosition(QCPGraph* referenceLine, double pos)
{
    m_vorlix->shiftVerticalReferenceLineToPosition(referenceLine, pos);
}

void WorkbenchReworkHost::setReferenceLineColor(QCPGraph* referenceLine, QColor color)
{
    m_vorlix->setReferenceLineColor(referenceLine, color);
}

QColor WorkbenchReworkHost::getUnRemovableReferenceLineColor()
{
    return m_vorlix->getUnRemovableReferenceLineColor();
}

QColor WorkbenchReworkHost::getUnRemovableReferenceLineHighLightColor()
{
    return m_vorlix->getUnRemovableReferenceLineHighLightColor();
}

QColor WorkbenchReworkHost::getBoundaryLeftColor()
{
    return m_vorlix->getBoundaryLeftColor();
}

QColor WorkbenchReworkHost::getBoundaryRightColor()
{
    return m_vorlix->getBoundaryRightColor();
}

bool WorkbenchReworkHost::isXlogMode()
{
    return m_vorlix->isXlogMode();
}

bool WorkbenchReworkHost::isYlogMode()
{
    return m_vorlix->isYlogMode();
}

double WorkbenchReworkHost::get_center_of_xAxis()
{
    return m_vorlix->get_center_of_xAxis();
}

double WorkbenchReworkHost::get_center_of_yAxis()
{
    return m_vorlix->get_center_of_yAxis();
}

void WorkbenchReworkHost::replot()
{
    m_vorlix->replot();
}

void WorkbenchReworkHost::setShowInfoPointVisible(bool visible)
{
    m_vorlix->setShowInfoPointVisible(visible);
}

QColor WorkbenchReworkHost::getPanelBackgroundColor()
{
    return m_vorlix->getPanelBackgroundColor();
}

bool WorkbenchReworkHost::isUIDarkTheme()
{
    return m_vorlix->isUIDarkTheme();
}

void WorkbenchReworkHost::showMsg(QString msg, QString title)
{
    m_vorlix->showMsg(msg, title);
}

void WorkbenchReworkHost::showCriticalMsg(QString criticalMsg)
{
    m_vorlix->showCriticalMsg(criticalMsg);
}

void WorkbenchReworkHost::showStatusBarMsg(QString msg, int timeout)
{
    m_vorlix->showStatusBarMsg(msg, timeout);
}

int WorkbenchReworkHost::showYesNoDialog(QString statusMsg, QString question)
{
    return m_vorlix->showYesNoDialog(statusMsg, question);
}

void WorkbenchReworkHost::debugVariable(QString description, double variable)
{
    m_vorlix->debugVariable(description, variable);
}

void WorkbenchReworkHost::setReworkWindow_inUse(QString name)
{
    m_vorlix->setReworkWindow_inUse(name);
}

void WorkbenchReworkHost::legendChangedSignal(QStringList candidateList)
{
    emit m_vorlix->workbenchSignals()->legendChangedSignal(candidateList);
}

ArrowList WorkbenchReworkHost::getSingleActionArrowList()
{
    return m_vorlix->getSingleActionArrowList();
}

void WorkbenchReworkHost::appendSingleActionArrowList(ArrowList arrowList)
{
    m_vorlix->appendSingleActionArrowList(arrowList);
}

ArrowData* WorkbenchReworkHost::popSingleActionArrowList()
{
    return m_vorlix->popSingleActionArrowList();
}

void WorkbenchReworkHost::clearArrowDataInSingleActionArrowList()
{
    m_vorlix->clearArrowDataInSingleActionArrowList();
}

void WorkbenchReworkHost::changeSingleActionArrowListToShortVersion()
{
    m_vorlix->changeSingleActionArrowListToShortVersion();
}

void WorkbenchReworkHost::changeSingleActionArrowListToStickyVersion()
{
    m_vorlix->changeSingleActionArrowListToStickyVersion();
}

void WorkbenchReworkHost::setId_andDefaultStartEndName_andExtractProfileTraits(int actionId,
                                                                               QString srcCurveName,
                                                                               QString desCurveName)
{
    m_vorlix->setId_andDefaultStartEndName_andExtractProfileTraits(actionId, srcCurveName,
                                                                   desCurveName);
}

bool WorkbenchReworkHost::isAnyStartEndNameIdentical()
{
    return m_vorlix->isAnyStartEndNameIdentical();
}

void WorkbenchReworkHost::setAllArrowItemsVisible(bool visible)
{
    m_vorlix->setAllArrowItemsVisible(visible);
}

void WorkbenchReworkHost::deleteAllArrowItemsByCreator(QString arrowCreator)
{
    m_vorlix->deleteAllArrowItemsByCreator(arrowCreator);
}

void WorkbenchReworkHost::optimizeAllArrowItems()
{
    m_vorlix->optimizeAllArrowItems();
}

QList<ArrowData*> WorkbenchReworkHost::paintRedundancyArrow()
{
    return m_vorlix->paintRedundancyArrow();
}

void WorkbenchReworkHost::saveArrowDataToArrowList_andExportLater()
{
    m_vorlix->saveArrowDataToArrowList_andExportLater();
}

int WorkbenchReworkHost::appendArrowList_toTotalArrowList(ArrowList arrowList)
{
    return m_vorlix->appendArrowList_toTotalArrowList(arrowList);
}

int WorkbenchReworkHost::removeArrowDataInTotalArrowList_byArrowList(ArrowList candidateArrowList)
{
    return m_vorlix->removeArrowDataInTotalArrowList_byArrowList(candidateArrowList);
}

int WorkbenchReworkHost::revisedArrowDataInTotalArrowList_byArrowList(ArrowList revisedArrowList)
{
    return m_vorlix->revisedArrowDataInTotalArrowList_byArrowList(revisedArrowList);
}

void WorkbenchReworkHost::updateYaxisTotalArrowList(QString startCurve, QString endCurve,
                                                    double startValue, double EndValue,
                                                    int actionId)
{
    m_vorlix->updateYaxisTotalArrowList(startCurve, endCurve, startValue, EndValue, actionId);
}

void WorkbenchReworkHost::rewindTuningEffectedList_byRewindList(ArrowList effectedList,
                                                                ArrowList rewindList,
                                                                QString effectedType)
{
    m_vorlix->rewindTuningEffectedList_byRewindList(effectedList, rewindList, effectedType);
}

QJsonArray WorkbenchReworkHost::doRewindOnArrowListJsonArray(QJsonArray arrowListJsonArray,
                                                             QString discontinueOrder)
{
    return m_vorlix->doRewindOnArrowListJsonArray(arrowListJsonArray, discontinueOrder);
}

QList<ArrowList>
WorkbenchReworkHost::getAPIToManualTransformedList_of_ArrowList(ArrowList arrowList,
                                                                QString startOrder)
{
    return m_vorlix->getAPIToManualTransformedList_of_ArrowList(arrowList, startOrder);
}

QList<QCPGraph*> WorkbenchReworkHost::getStartEndCurveList_fromArrowList(ArrowList arrowList)
{
    return m_vorlix->getStartEndCurveList_fromArrowList(arrowList);
}

void WorkbenchReworkHost::setArrowsAlignReworkWindow_reworkCurves(QList<QCPGraph*> reworkCurves)
{
    m_vorlix->setArrowsAlignReworkWindow_reworkCurves(reworkCurves);
}

QList<QList<double>> WorkbenchReworkHost::getMQWArrowItems_anchors(QList<ArrowData*>* MQWArrowList)
{
    return m_vorlix->getMQWArrowItems_anchors(MQWArrowList);
}

QString WorkbenchReworkHost::getArrowLineDataFileName(QString arrowCreator)
{
    return m_vorlix->getArrowLineDataFileName(arrowCreator);
}

bool WorkbenchReworkHost::arrowLineDataJsonFormatDoesNotExist(QString arrowLineDataPath)
{
    return m_vorlix->arrowLineDataJsonFormatDoesNotExist(arrowLineDataPath);
}

QJsonArray WorkbenchReworkHost::getArrowLineJsonArray(QString arrowLineDataPath, QString listname)
{
    return m_vorlix->getArrowLineJsonArray(arrowLineDataPath, listname);
}

void WorkbenchReworkHost::loadArrowLineData_fromJsonFormat(int actionId, QString arrowCreator)
{
    m_vorlix->loadArrowLineData_fromJsonFormat(actionId, arrowCreator);
}

void WorkbenchReworkHost::loadArrowData_from88TotalArrowList(QString curveId, QString arrowCreator,
                                                             QString arrowMemo)
{
    m_vorlix->loadArrowData_from88TotalArrowList(curveId, arrowCreator, arrowMemo);
}

QVariantList WorkbenchReworkHost::loadAPIData_from88TotalYaxisList(QString curveName,
                                                                   QString arrowCreator)
{
    return m_vorlix->loadAPIData_from88TotalYaxisList(curveName, arrowCreator);
}

WorkbenchSignals* WorkbenchReworkHost::notices()
{
    return m_vorlix->workbenchSignals();
}

QString WorkbenchReworkHost::doMQWAlign(QCPGraph* srcCurve, QCPGraph* desCurve, QString mqwRatio)
{
    return m_vorlix->doMQWAlign(srcCurve, desCurve, mqwRatio);
}

// --- Rewind of a whole group ---

void WorkbenchReworkHost::coverGraphs(QList<QCPGraph*> sources, QList<QCPGraph*> targets)
{
    m_vorlix->curveStore()->coverGroup(sources, targets);
}
