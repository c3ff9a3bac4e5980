#pragma once

#include <QColor>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantList>

class AlignmentProcedures;
class ArrowData;
class ArrowList;
class KeyColumns;
class LabelManager;
class Prompter;
class QCPGraph;
class QCPGraphData;
class QCustomPlot;
class QWidget;
class UndoService;
class XAxisUnit;

// What the rework windows, their panels and the step rework need of the main
// window: its curves and how they show, snapshots and the undo history,
// messages, redraws, the curve operations the panels call (shift, scale,
// magnify, split, merge, copy and cover, tooltips, colours, reference lines,
// axes modes) and the arrow lists of the arrows window. The services the
// main window owns (undo, prompter, labels, depth unit, alignment procedures)
// are handed out whole; the verbs keep the main window's names, so that a
// panel does through its host exactly what it did through the main window.
//
// The host also hands out the main window's notices that the windows follow
// (notices()); a window that outlives the host (the main window has gone)
// learns it from the host's destroyed(). The main window's form is
// WorkbenchReworkHost.
class WorkbenchSignals;

class ReworkHost : public QObject
{
    Q_OBJECT
public:
    explicit ReworkHost(QObject* parent = nullptr);
    ~ReworkHost() override = default;

    // --- The main window and the services it owns ---
    // Where new tool windows are placed; none for a host without a window.
    virtual QWidget* mainWindow() = 0;
    // The main window's frame position (x, y) with its width and height, as
    // the windows place themselves by them.
    virtual QRect windowGeometry() = 0;
    virtual QCustomPlot* getCustomPlot() = 0;
    virtual UndoService& undo() = 0;
    virtual Prompter* prompter() = 0;
    virtual LabelManager* getLabelManager() = 0;
    virtual XAxisUnit* getXAxisUnit() = 0;
    virtual AlignmentProcedures* alignmentProcedures() = 0;

    // --- Curve lookup and the curve store ---
    virtual QCPGraph* findGraph(QString name) = 0;
    virtual QCPGraph* findGraph(QCPGraph* graph) = 0;
    virtual bool checkNull(QCPGraph* graph) = 0;
    virtual QStringList getLegendCurveNames() = 0;
    virtual QList<QCPGraph*>* getGroupedGraphs(QCPGraph* graph) = 0;
    virtual QList<QCPGraph*> getGroupedGraphs_obj(QCPGraph* graph) = 0;
    virtual QStringList get_CurveNames_with_SameGroup(QString curveName) = 0;
    virtual QList<QCPGraph*>* get_Curves_with_SameBaseName(QString CurveName) = 0;
    virtual QCPGraph* copyGraph(QCPGraph* graph) = 0;
    virtual QList<QCPGraph*>* copyGraphs(QList<QCPGraph*>* groupedGraphs) = 0;
    virtual void coverGraph(QCPGraph* graph1, QCPGraph* graph2) = 0;
    virtual QCPGraph* duplicate_a_Graph_and_DrawOnCustomplot(QString curveName,
                                                             QColor color = QColor(0, 0, 0, 255),
                                                             QString dupGraphName = QString()) = 0;
    virtual void createHideCurve_Operation(QCPGraph* createdCurve, QString curveName,
                                           int scatterStyle = 5) = 0;
    virtual void removeGraphFromCustomPlot(QCPGraph* graph) = 0;

    // --- Curve points ---
    virtual QCPGraphData getLowestPoint(QCPGraph* graph) = 0;
    virtual int get_1stValueCounts_CutPointIndex(QCPGraph* graph, double threshold) = 0;
    virtual double get_1stValueCounts_PointValue(QCPGraph* graph) = 0;
    virtual double get_pointPos_by_index(QCPGraph* curve, int targetPoint_index) = 0;
    virtual double get_pointPos_by_index(QString curveName, int targetPoint_index) = 0;
    virtual double getMaxXPos_ofGraphList(QList<QCPGraph*> graphList) = 0;

    // --- Which curves show and which are selected ---
    virtual void show_AllCurve() = 0;
    virtual void show_CurveSeries(QString CurveName) = 0;
    virtual void show_CurveSeries_only(QString CurveName) = 0;
    virtual void show_TwoCurves_only(QString curve1, QString curve2) = 0;
    virtual void show_aBunchofCurves_only(QList<QCPGraph*>* a_bunch_of_curves) = 0;
    virtual void show_aBunchofCurves_only(QList<QCPGraph*> a_bunch_of_curves) = 0;
    virtual void show_aBunchofCurves_only(QStringList a_bunch_of_curves) = 0;
    virtual void showCurve(QCPGraph* curve) = 0;
    virtual void setCurveVisible_forGraph(QCPGraph* graph) = 0;
    virtual void setCurveHidden_forGraph(QCPGraph* graph) = 0;
    virtual void deSelectAll() = 0;
    virtual void select_Curve_And_Item(QCPGraph* graph, bool setSelect) = 0;
    virtual QCPGraph* select_a_Curve_Contains(QString curveNameBase) = 0;
    virtual void getCurveInfo(QCPGraph* graph) = 0;

    // --- Snapshots, the undo history and the working space ---
    virtual int snapshot(QString info) = 0;
    virtual void replotCurves(int stackPointer) = 0;
    virtual void z_stackPush(QString actionRecord) = 0;
    virtual void saveCurves(QString fileName) = 0;
    virtual void get_undoData_from_dummyFile(QString fileName) = 0;
    virtual QString getDummyPath() = 0;

    // --- Curve verbs: shift, scale, magnify ---
    virtual void shiftCurve_in_yAxis(QCPGraph* graph, double delta, double boundaryLeft = -1e20,
                                     double boundaryRight = 1e20) = 0;
    virtual void shiftCurve_in_yAxis(QCPGraph* graph, double delta, QList<double>* boundariesLeft,
                                     QList<double>* boundariesRight) = 0;
    virtual void shiftGroupCurve_in_xAxis(QCPGraph* curve, double delta) = 0;
    virtual void shiftGroupCurve_in_yAxis(QCPGraph* curve, double delta) = 0;
    virtual void scaleCurve_in_yAxis(QCPGraph* graph, double scale_power, double scale_magnify) = 0;
    virtual void setMagnify_for_Curve_yAxis(QCPGraph* originalCurve, QString curveName,
                                            double scale_y) = 0;
    virtual void setMagnify_for_Curve_xAxis_twoLines(QCPGraph* curveGoingToBeChanged, double scaleX,
                                                     double effectLine = 0,
                                                     double endLine = 1e20) = 0;
    virtual void setMagnify_for_GroupedCurve_xAxis(QList<QCPGraph*>* originalCurve, double scale_x,
                                                   double line = 0) = 0;
    // copyKeys: the keys of the copies, where the panel kept them.
    virtual void setMagnify_for_GroupedCurve_xAxis_threeLines(
        QList<QCPGraph*>* originalCurve, double scale_x, double effectLine = 0,
        double inbetweenLine = -1, double endLine = -1, const KeyColumns* copyKeys = nullptr) = 0;

    // --- Curve verbs: split and merge ---
    virtual QCPGraph* createSplitLine(QCPGraph* splitLine, double pos, QString lineType,
                                      QColor color = QColor(0, 204, 255)) = 0;
    virtual QCPGraph* getSegment_NextTo_SplitLine(QString curveName, QCPGraph* splitLine) = 0;
    virtual QCPGraph* getSegment_NextTo_SplitLine(QString curveName, double splitLine_pos) = 0;
    virtual int get_CutPointIndex(QString curveName, double splitLinePos) = 0;
    virtual void select_and_splitCurve(QString curveName, double splitLine_pos) = 0;
    virtual void splitSingleGraph_by_point(QCPGraph* graph, QCPGraphData point) = 0;
    virtual void merge_all_spllitedCurves() = 0;
    virtual QString on_actionMerge_selected_2_triggered() = 0;
    virtual QString doAutoProcess_ManipulateMerge(QCPGraph* graph) = 0;
    virtual QString doReplace_and_Merge(QCPGraph* inputCurve_1, QCPGraph* inputCurve_2) = 0;

    // --- Alignment and background operations of the main window ---
    virtual QString doAtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve) = 0;
    virtual QString do_PeakAlign_by_Magnify(QCPGraph* srcCurve, QCPGraph* desCurve) = 0;
    virtual QString apply_O_background_betweenBoundaries(QCPGraph* srcCurve_O, double startLine,
                                                         double endLine) = 0;

    // --- Curve attributes: tooltips, colours, widths, axes ---
    virtual void setGraphTooltip(QCPGraph* graph, QString tooltip) = 0;
    virtual QString getGraphTooltip(QCPGraph* graph) = 0;
    virtual void setColor(QCPGraph* curve, QColor color) = 0;
    virtual void setWidth(QCPGraph* curve, int width) = 0;
    virtual void setGraph_to_yAxis1(QCPGraph* graph) = 0;
    virtual void setGraph_to_yAxis2(QCPGraph* graph) = 0;

    // --- Reference lines and boundaries ---
    virtual QCPGraph* createUnRemovable_VerticalReferenceLine(double pos,
                                                              QString id = QString()) = 0;
    virtual void deleteUnRemovable_ReferenceLine(QCPGraph* referenceLine = nullptr) = 0;
    virtual void shiftVerticalReferenceLineToPosition(QCPGraph* referenceLine, double pos) = 0;
    virtual void setReferenceLineColor(QCPGraph* referenceLine, QColor color) = 0;
    virtual QColor getUnRemovableReferenceLineColor() = 0;
    virtual QColor getUnRemovableReferenceLineHighLightColor() = 0;
    virtual QColor getBoundaryLeftColor() = 0;
    virtual QColor getBoundaryRightColor() = 0;

    // --- The chart: axes modes, centres, redraws ---
    virtual bool isXlogMode() = 0;
    virtual bool isYlogMode() = 0;
    virtual double get_center_of_xAxis() = 0;
    virtual double get_center_of_yAxis() = 0;
    virtual void replot() = 0;
    virtual void setShowInfoPointVisible(bool visible) = 0;

    // --- The look of the main window ---
    virtual QColor getPanelBackgroundColor() = 0;
    virtual bool isUIDarkTheme() = 0;

    // --- Messages ---
    virtual void showMsg(QString msg, QString title = QStringLiteral("Warning")) = 0;
    virtual void showCriticalMsg(QString criticalMsg) = 0;
    virtual void showStatusBarMsg(QString msg, int timeout = 3000) = 0;
    virtual int showYesNoDialog(QString statusMsg, QString question) = 0;
    virtual void debugVariable(QString description, double variable) = 0;

    // --- The rework window in use and the legend ---
    virtual void setReworkWindow_inUse(QString name) = 0;
    virtual void legendChangedSignal(QStringList candidateList) = 0;
    // The main window's notices (the history dropping its oldest snapshot,
    // the peak-align stamps and renewals, the chart's arrow keys).
    virtual WorkbenchSignals* notices() = 0;

    // --- The arrows of the arrows window ---
    virtual ArrowList getSingleActionArrowList() = 0;
    virtual void appendSingleActionArrowList(ArrowList arrowList) = 0;
    virtual ArrowData* popSingleActionArrowList() = 0;
    virtual void clearArrowDataInSingleActionArrowList() = 0;
    virtual void changeSingleActionArrowListToShortVersion() = 0;
    virtual void changeSingleActionArrowListToStickyVersion() = 0;
    virtual void setId_andDefaultStartEndName_andExtractProfileTraits(int actionId,
                                                                      QString srcCurveName,
                                                                      QString desCurveName) = 0;
    virtual bool isAnyStartEndNameIdentical() = 0;
    virtual void setAllArrowItemsVisible(bool visible) = 0;
    virtual void deleteAllArrowItemsByCreator(QString arrowCreator) = 0;
    virtual void optimizeAllArrowItems() = 0;
    virtual QList<ArrowData*> paintRedundancyArrow() = 0;
    virtual void saveArrowDataToArrowList_andExportLater() = 0;
    virtual int appendArrowList_toTotalArrowList(ArrowList arrowList) = 0;
    virtual int removeArrowDataInTotalArrowList_byArrowList(ArrowList candidateArrowList) = 0;
    virtual int revisedArrowDataInTotalArrowList_byArrowList(ArrowList revisedArrowList) = 0;
    virtual void updateYaxisTotalArrowList(QString startCurve, QString endCurve, double startValue,
                                           double EndValue, int actionId = 0) = 0;
    virtual void
    rewindTuningEffectedList_byRewindList(ArrowList effectedList, ArrowList rewindList,
                                          QString effectedType = QStringLiteral("endPos")) = 0;
    virtual QJsonArray doRewindOnArrowListJsonArray(QJsonArray arrowListJsonArray,
                                                    QString discontinueOrder = QString()) = 0;
    virtual QList<ArrowList>
    getAPIToManualTransformedList_of_ArrowList(ArrowList arrowList,
                                               QString startOrder = QString()) = 0;
    virtual QList<QCPGraph*> getStartEndCurveList_fromArrowList(ArrowList arrowList) = 0;
    virtual void setArrowsAlignReworkWindow_reworkCurves(QList<QCPGraph*> reworkCurves) = 0;
    virtual QList<QList<double>>
    getMQWArrowItems_anchors(QList<ArrowData*>* MQWArrowList = nullptr) = 0;
    virtual QString getArrowLineDataFileName(QString arrowCreator = QStringLiteral("User")) = 0;
    virtual bool arrowLineDataJsonFormatDoesNotExist(QString arrowLineDataPath = QString()) = 0;
    virtual QJsonArray getArrowLineJsonArray(QString arrowLineDataPath = QString(),
                                             QString listname = QStringLiteral("arrowList")) = 0;
    virtual void
    loadArrowLineData_fromJsonFormat(int actionId,
                                     QString arrowCreator = QStringLiteral("User")) = 0;
    virtual void loadArrowData_from88TotalArrowList(QString curveId,
                                                    QString arrowCreator = QString(),
                                                    QString arrowMemo = QString()) = 0;
    virtual QVariantList loadAPIData_from88TotalYaxisList(QString curveName,
                                                          QString arrowCreator = QString()) = 0;

    // --- The MQW ratio panel ---
    // The MQW align of the main window: the rework curve's group stretched so
    // that its MQW block meets the reference's at the threshold ratio (a
    // text; one that is no ratio between 0 and 1 takes the tuned default);
    // "done" or why not.
    virtual QString doMQWAlign(QCPGraph* srcCurve, QCPGraph* desCurve, QString mqwRatio) = 0;

    // Rewind of a whole group: each target takes the points and record of the
    // source beside it, with one redraw for all (coverGraph redraws each).
    virtual void coverGraphs(QList<QCPGraph*> sources, QList<QCPGraph*> targets) = 0;

};
