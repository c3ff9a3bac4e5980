// The arrow slots that the rework windows, the helper, the files, the keys
// and the tests call by name; each forwards to the arrow store, its chart
// curves or the arrows on the chart.
#include "app/vorlixworkbench.h"

#include "arrows/arrowstore.h"
#include "arrows/chartarrowcurves.h"
#include "arrows/chartarrows.h"

// Lends the store without giving up ownership, so callers must not delete it. The slots below use
// m_arrows and m_chartArrows without a null test and do not create them on demand, so both must
// exist before any slot that needs them runs.
ArrowStore* VorlixWorkbench::arrows() const { return m_arrows.get(); }
// Although the method is const, it hands out a reference through which the arrows can be changed.
ChartArrows& VorlixWorkbench::chartArrows() const { return *m_chartArrows; }

// --- Items, keys and the hover marker ---

ArrowData* VorlixWorkbench::createArrowItem(double startX, double startY, double endX, double endY, bool showImmediately, QString arrowId) { return m_chartArrows->createItem(startX, startY, endX, endY, showImmediately, arrowId); }
void VorlixWorkbench::haveArrowPointStickyOnCurveLine(ArrowData* arrowData, QCPGraph* startCurve, QCPGraph* endCurve) { m_chartArrows->stickToCurveLines(arrowData, startCurve, endCurve); }
// A static call that works without the m_chartArrows object, unlike
// haveArrowPointStickyOnCurveLine().
void VorlixWorkbench::haveArrowPointStickyOnCurveAxis(ArrowData* arrowData, QCPGraph* startCurve, QCPGraph* endCurve) { ChartArrows::stickToCurveAxes(arrowData, startCurve, endCurve); }
QList<double> VorlixWorkbench::getNormalArrowItems_startPos() { return m_chartArrows->sortedStartKeys(); }
QList<double> VorlixWorkbench::getNormalArrowItems_endPos() { return m_chartArrows->sortedEndKeys(); }
void VorlixWorkbench::setAllArrowItemsVisible(bool visible) { m_chartArrows->setAllVisible(visible); }
// Memo and creator are both strings, so passing one to the slot meant for the other compiles and
// simply selects by the wrong property.
void VorlixWorkbench::deleteAllArrowItemsByArrowMemo(QString arrowMemo) { m_chartArrows->deleteByMemo(arrowMemo); }
void VorlixWorkbench::deleteAllArrowItemsByCreator(QString arrowCreator) { m_chartArrows->deleteByCreator(arrowCreator); }
void VorlixWorkbench::deleteSelectedArrowItems() { m_chartArrows->deleteSelected(); }
void VorlixWorkbench::deleteAllArrowItems() { m_chartArrows->deleteAllItems(); }
void VorlixWorkbench::deSelectAllItems() { m_chartArrows->deselectAllItems(); }
void VorlixWorkbench::setShowInfoPointVisible(bool visible) { m_chartArrows->setPointMarkerVisible(visible); }
void VorlixWorkbench::createArrowStartAnchor() { m_chartArrows->createStartAnchor(); }
void VorlixWorkbench::deleteArrowStartAnchor() { m_chartArrows->deleteStartAnchor(); }
void VorlixWorkbench::createArrow_byShortCutKey_A() { m_chartArrows->onKeyA(); }
void VorlixWorkbench::rewindArrow_byShortCutKey_R() { m_chartArrows->onKeyR(); }
void VorlixWorkbench::shiftRewindArrow_byShortCutKey_ShiftR() { m_chartArrows->onKeyShiftR(); }
void VorlixWorkbench::showStartEndCurveSettingWindow(ArrowData* arrow) { m_chartArrows->openStartEndCurveWindow(arrow); }

// --- Views of the step and the MQW arrows ---

void VorlixWorkbench::changeSingleActionArrowListToShortVersion() { m_chartArrows->showShortVersion(); }
void VorlixWorkbench::changeSingleActionArrowListToStickyVersion() { m_chartArrows->showStickyVersion(); }
// The list is passed as a pointer and is not tested for null here.
QList<QList<double>> VorlixWorkbench::getMQWArrowItems_anchors(QList<ArrowData*>* MQWArrowList) { return m_chartArrows->mqwAnchorPairs(MQWArrowList); }
// Reads a counter kept in the store; nothing on the chart is counted at this point, so the number
// is as current as the last update of that field.
int VorlixWorkbench::getMQWArrowCount() { return m_arrows->mqwArrowCount; }

// --- The step's arrows ---

ArrowList VorlixWorkbench::getSingleActionArrowList() { return m_arrows->singleActionArrowList; }
void VorlixWorkbench::appendSingleActionArrowList(ArrowList arrowList) { m_arrows->appendToStep(arrowList); }
// Hands back the arrow taken from the step, so the caller should keep the pointer if it is still
// needed.
ArrowData* VorlixWorkbench::popSingleActionArrowList() { return m_arrows->takeLastOfStep(); }
void VorlixWorkbench::clearArrowDataInSingleActionArrowList() { m_arrows->clearStep(); }
void VorlixWorkbench::setId_andDefaultStartEndName_andExtractProfileTraits(int actionId, QString srcCurveName, QString desCurveName) { m_arrows->prepareStep(actionId, srcCurveName, desCurveName); }
void VorlixWorkbench::optimizeAllArrowItems() { m_arrows->optimiseStep(); }
// Named like a query but answered by markOneCurveArrows(), so look at that method before adding
// calls that are meant to change nothing.
bool VorlixWorkbench::isAnyStartEndNameIdentical() { return m_arrows->markOneCurveArrows(); }
// First half of the export: it deals with the step's arrows only and takes no file name.
// arrowDataSaved() supplies the name for the writing.
void VorlixWorkbench::saveArrowDataToArrowList_andExportLater() { m_arrows->saveSingleActionArrowsForExport(); }
void VorlixWorkbench::arrowDataSaved(QString fileName) { m_arrows->writeExportBeside(fileName); }

// --- The total lists and the Y-axis items ---

int VorlixWorkbench::appendArrowList_toTotalArrowList(ArrowList arrowList) { return m_arrows->appendToTotal(arrowList); }
// Uses the same appendToTotal() as appendArrowList_toTotalArrowList(), with the store's own step
// list as input. The step list is not cleared here, so a second call offers the same arrows again.
int VorlixWorkbench::appendSingleActionArrowList_toTotalarrowList() { return m_arrows->appendToTotal(m_arrows->singleActionArrowList); }
// The index is passed on without a range check.
void VorlixWorkbench::insertArrowData_toTotalArrowList(int index, ArrowData* arrowData) { m_arrows->insertToTotal(index, arrowData); }
int VorlixWorkbench::revisedArrowDataInTotalArrowList_byArrowList(ArrowList revisedArrowList) { return m_arrows->reviseTotal_byArrowList(revisedArrowList); }
// The four removal slots differ in what they match: one arrow, a list, a curve id or a creator.
// Each returns the store's int unchanged.
int VorlixWorkbench::removeArrowDataInTotalArrowList_byArrowData(ArrowData* arrowData) { return m_arrows->removeFromTotal_byArrowData(arrowData); }
int VorlixWorkbench::removeArrowDataInTotalArrowList_byArrowList(ArrowList candidateArrowList) { return m_arrows->removeFromTotal_byArrowList(candidateArrowList); }
int VorlixWorkbench::removeArrowDataInTotalArrowList_byCurveId(QString curveId) { return m_arrows->removeFromTotal_byCurveId(curveId); }
int VorlixWorkbench::removeArrowDataInTotalArrowList_byArrowCreator(QString arrowCreator) { return m_arrows->removeFromTotal_byArrowCreator(arrowCreator); }
void VorlixWorkbench::clearTotalAPIArrowList() { m_arrows->clearTotalAPIArrowList(); }
void VorlixWorkbench::updateYaxisTotalArrowList(QString startCurve, QString endCurve, double startValue, double EndValue, int actionId) { m_arrows->updateYaxisItem(startCurve, endCurve, startValue, EndValue, actionId); }
// The third argument has no name and is ignored, so its value has no effect. The arrows are drawn
// through the chart arrows, whereas loadAPIData_from88TotalYaxisList() returns data from the
// store.
void VorlixWorkbench::loadArrowData_from88TotalArrowList(QString curveId, QString arrowCreator, QString) { m_chartArrows->drawServiceArrows(curveId, arrowCreator); }
QVariantList VorlixWorkbench::loadAPIData_from88TotalYaxisList(QString curveName, QString arrowCreator) { return m_arrows->yaxisDataOf(curveName, arrowCreator); }

// --- Curves and creators ---

QString VorlixWorkbench::getArrowCreator_byApiId(int apiId) { return ArrowStore::serviceCreator(apiId); }
// doRewindOnArrowListJsonArray() uses this lookup only while an auto-process helper is open;
// without one it keeps the curve name it was given.
QString VorlixWorkbench::reviseCurveId_byActionId(QString curveName, int actionId) { return m_arrows->stepCurveName(curveName, actionId); }
void VorlixWorkbench::setArrowsAlignReworkWindow_reworkCurves(QList<QCPGraph*> reworkCurves) { m_arrows->setReworkCurves(reworkCurves); }
// getStartEndCurveList_from88TotalArrowList() comes through here with the store's total list, so a
// change affects that slot too.
QList<QCPGraph*> VorlixWorkbench::getStartEndCurveList_fromArrowList(ArrowList arrowList) { return m_arrows->curvesOf(arrowList); }

// --- Arrow-line files ---

QString VorlixWorkbench::getArrowLineDataFileName(QString arrowCreator) { return m_arrows->lineDataFileName(arrowCreator); }
// The sense is negative: true means the file is missing.
bool VorlixWorkbench::arrowLineDataJsonFormatDoesNotExist(QString arrowLineDataPath) { return m_arrows->isLineDataFileMissing(arrowLineDataPath); }
// The rewind of arrow-line files calls this with the path alone, so it relies on the default for
// the list name.
QJsonArray VorlixWorkbench::getArrowLineJsonArray(QString arrowLineDataPath, QString listname) { return m_arrows->lineDataArray(arrowLineDataPath, listname); }
void VorlixWorkbench::loadArrowLineData_fromJsonFormat(int actionId, QString arrowCreator) { m_chartArrows->drawFileArrows(actionId, arrowCreator); }
void VorlixWorkbench::showArrowLineDataOfActionId(int actionId) { m_chartArrows->showFileArrowsOfStep(actionId); }
// A static call that needs no store object. The arrow it returns has no item on the chart, so do
// not assume one when using it.
ArrowData* VorlixWorkbench::createArrowData_byJsonObject_withoutArrowItem(QJsonObject jsonObject) { return ArrowStore::arrowWithoutItem(jsonObject); }
void VorlixWorkbench::loadUserRevisedAPIArrowData() { m_arrows->loadUserRevisedServiceArrows(); }

// --- Trait patterns over the chart's curves ---

NumericPoints VorlixWorkbench::resamplingCurveByDotDistance(QCPGraph* curve, double dotDistance) { return ChartArrowCurves::resampledByDotDistance(curve, dotDistance); }
// Returns a list of patterns for the arrow and area; extractBestPattern_compareToArrowData() takes
// the same arguments and returns a single one. Both reach the curves through the store, unlike the
// static resampling above.
QList<TraitPattern> VorlixWorkbench::getTraitPatternList_compareToArrowData(ArrowData* arrowData, QString compareArea) { return m_arrows->chartCurves().traitPatterns(arrowData, compareArea); }
TraitPattern VorlixWorkbench::extractBestPattern_compareToArrowData(ArrowData* arrowData, QString compareArea) { return m_arrows->chartCurves().bestTraitPattern(arrowData, compareArea); }
