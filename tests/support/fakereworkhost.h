#pragma once

#include <QStringList>
#include <memory>

#include "files/undoservice.h"
#include "platform/workbenchsignals.h"
#include "rework/reworkhost.h"

class QCustomPlot;

// A rework host with no main window behind it: its curves live on a chart of
// its own, and every verb a window or panel calls is written down in calls,
// by name, in the order called. A few verbs act as the main window's do, on
// the fake's chart: lookup by name, working copies, moving a group along the
// x axis (keys - delta), snapshots (numbered from 1), messages (kept in messages as well).
// The rest only record.
class FakeReworkHost : public ReworkHost
{
    Q_OBJECT
public:
    FakeReworkHost();
    ~FakeReworkHost() override;

    // A curve of the given points on the fake's chart.
    QCPGraph* addCurve(const QString& name, const QVector<double>& keys,
                       const QVector<double>& values);
    // The keys of a curve, in order.
    static QVector<double> keysOf(const QCPGraph* curve);

    QStringList calls;
    QStringList messages;
    int lastSnapshot = 0;

    QWidget* mainWindow() override;
    QRect windowGeometry() override;
    QCustomPlot* getCustomPlot() override;
    UndoService& undo() override;
    Prompter* prompter() override;
    LabelManager* getLabelManager() override;
    XAxisUnit* getXAxisUnit() override;
    AlignmentProcedures* alignmentProcedures() override;

    QCPGraph* findGraph(QString name) override;
    QCPGraph* findGraph(QCPGraph* graph) override;
    QCPGraph* copyGraph(QCPGraph* graph) override;
    void removeGraphFromCustomPlot(QCPGraph* graph) override;
    void shiftGroupCurve_in_xAxis(QCPGraph* curve, double delta) override;
    int snapshot(QString info) override;
    void showMsg(QString msg, QString title) override;
    void show_TwoCurves_only(QString curve1, QString curve2) override;
    void setReworkWindow_inUse(QString name) override;
    void get_undoData_from_dummyFile(QString fileName) override;
    void replot() override;

    bool checkNull(QCPGraph* graph) override;
    QStringList getLegendCurveNames() override;
    QList<QCPGraph*>* getGroupedGraphs(QCPGraph* graph) override;
    QList<QCPGraph*> getGroupedGraphs_obj(QCPGraph* graph) override;
    QStringList get_CurveNames_with_SameGroup(QString curveName) override;
    QList<QCPGraph*>* get_Curves_with_SameBaseName(QString CurveName) override;
    QList<QCPGraph*>* copyGraphs(QList<QCPGraph*>* groupedGraphs) override;
    void coverGraph(QCPGraph* graph1, QCPGraph* graph2) override;
    QCPGraph* duplicate_a_Graph_and_DrawOnCustomplot(QString curveName, QColor color,
                                                     QString dupGraphName) override;
    void createHideCurve_Operation(QCPGraph* createdCurve, QString curveName,
                                   int scatterStyle) override;
    QCPGraphData getLowestPoint(QCPGraph* graph) override;
    int get_1stValueCounts_CutPointIndex(QCPGraph* graph, double threshold) override;
    double get_1stValueCounts_PointValue(QCPGraph* graph) override;
    double get_pointPos_by_index(QCPGraph* curve, int targetPoint_index) override;
    double get_pointPos_by_index(QString curveName, int targetPoint_index) override;
    double getMaxXPos_ofGraphList(QList<QCPGraph*> graphList) override;
    void show_AllCurve() override;
    void show_CurveSeries(QString CurveName) override;
    void show_CurveSeries_only(QString CurveName) override;
    void show_aBunchofCurves_only(QList<QCPGraph*>* a_bunch_of_curves) override;
    void show_aBunchofCurves_only(QList<QCPGraph*> a_bunch_of_curves) override;
    void show_aBunchofCurves_only(QStringList a_bunch_of_curves) override;
    void showCurve(QCPGraph* curve) override;
    void setCurveVisible_forGraph(QCPGraph* graph) override;
    void setCurveHidden_forGraph(QCPGraph* graph) override;
    void deSelectAll() override;
    void select_Curve_And_Item(QCPGraph* graph, bool setSelect) override;
    QCPGraph* select_a_Curve_Contains(QString curveNameBase) override;
    void getCurveInfo(QCPGraph* graph) override;
    void replotCurves(int stackPointer) override;
    void z_stackPush(QString actionRecord) override;
    void saveCurves(QString fileName) override;
    QString getDummyPath() override;
    void shiftCurve_in_yAxis(QCPGraph* graph, double delta, double boundaryLeft,
                             double boundaryRight) override;
    void shiftCurve_in_yAxis(QCPGraph* graph, double delta, QList<double>* boundariesLeft,
                             QList<double>* boundariesRight) override;
    void shiftGroupCurve_in_yAxis(QCPGraph* curve, double delta) override;
    void scaleCurve_in_yAxis(QCPGraph* graph, double scale_power, double scale_magnify) override;
    void setMagnify_for_Curve_yAxis(QCPGraph* originalCurve, QString curveName,
                                    double scale_y) override;
    void setMagnify_for_Curve_xAxis_twoLines(QCPGraph* curveGoingToBeChanged, double scaleX,
                                             double effectLine, double endLine) override;
    void setMagnify_for_GroupedCurve_xAxis(QList<QCPGraph*>* originalCurve, double scale_x,
                                           double line) override;
    void setMagnify_for_GroupedCurve_xAxis_threeLines(QList<QCPGraph*>* originalCurve,
                                                      double scale_x, double effectLine,
                                                      double inbetweenLine, double endLine,
                                                      const KeyColumns* copyKeys) override;
    QCPGraph* createSplitLine(QCPGraph* splitLine, double pos, QString lineType,
                              QColor color) override;
    QCPGraph* getSegment_NextTo_SplitLine(QString curveName, QCPGraph* splitLine) override;
    QCPGraph* getSegment_NextTo_SplitLine(QString curveName, double splitLine_pos) override;
    int get_CutPointIndex(QString curveName, double splitLinePos) override;
    void select_and_splitCurve(QString curveName, double splitLine_pos) override;
    void splitSingleGraph_by_point(QCPGraph* graph, QCPGraphData point) override;
    void merge_all_spllitedCurves() override;
    QString on_actionMerge_selected_2_triggered() override;
    QString doAutoProcess_ManipulateMerge(QCPGraph* graph) override;
    QString doReplace_and_Merge(QCPGraph* inputCurve_1, QCPGraph* inputCurve_2) override;
    QString doAtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve) override;
    QString do_PeakAlign_by_Magnify(QCPGraph* srcCurve, QCPGraph* desCurve) override;
    QString apply_O_background_betweenBoundaries(QCPGraph* srcCurve_O, double startLine,
                                                 double endLine) override;
    void setGraphTooltip(QCPGraph* graph, QString tooltip) override;
    QString getGraphTooltip(QCPGraph* graph) override;
    void setColor(QCPGraph* curve, QColor color) override;
    void setWidth(QCPGraph* curve, int width) override;
    void setGraph_to_yAxis1(QCPGraph* graph) override;
    void setGraph_to_yAxis2(QCPGraph* graph) override;
    QCPGraph* createUnRemovable_VerticalReferenceLine(double pos, QString id) override;
    void deleteUnRemovable_ReferenceLine(QCPGraph* referenceLine) override;
    void shiftVerticalReferenceLineToPosition(QCPGraph* referenceLine, double pos) override;
    void setReferenceLineColor(QCPGraph* referenceLine, QColor color) override;
    QColor getUnRemovableReferenceLineColor() override;
    QColor getUnRemovableReferenceLineHighLightColor() override;
    QColor getBoundaryLeftColor() override;
    QColor getBoundaryRightColor() override;
    bool isXlogMode() override;
    bool isYlogMode() override;
    double get_center_of_xAxis() override;
    double get_center_of_yAxis() override;
    void setShowInfoPointVisible(bool visible) override;
    QColor getPanelBackgroundColor() override;
    bool isUIDarkTheme() override;
    void showCriticalMsg(QString criticalMsg) override;
    void showStatusBarMsg(QString msg, int timeout) override;
    int showYesNoDialog(QString statusMsg, QString question) override;
    void debugVariable(QString description, double variable) override;
    void legendChangedSignal(QStringList candidateList) override;
    WorkbenchSignals* notices() override { return &m_notices; }
    ArrowList getSingleActionArrowList() override;
    void appendSingleActionArrowList(ArrowList arrowList) override;
    ArrowData* popSingleActionArrowList() override;
    void clearArrowDataInSingleActionArrowList() override;
    void changeSingleActionArrowListToShortVersion() override;
    void changeSingleActionArrowListToStickyVersion() override;
    void setId_andDefaultStartEndName_andExtractProfileTraits(int actionId, QString srcCurveName,
                                                              QString desCurveName) override;
    bool isAnyStartEndNameIdentical() override;
    void setAllArrowItemsVisible(bool visible) override;
    void deleteAllArrowItemsByCreator(QString arrowCreator) override;
    void optimizeAllArrowItems() override;
    QList<ArrowData*> paintRedundancyArrow() override;
    void saveArrowDataToArrowList_andExportLater() override;
    int appendArrowList_toTotalArrowList(ArrowList arrowList) override;
    int removeArrowDataInTotalArrowList_byArrowList(ArrowList candidateArrowList) override;
    int revisedArrowDataInTotalArrowList_byArrowList(ArrowList revisedArrowList) override;
    void updateYaxisTotalArrowList(QString startCurve, QString endCurve, double startValue,
                                   double EndValue, int actionId) override;
    void rewindTuningEffectedList_byRewindList(ArrowList effectedList, ArrowList rewindList,
                                               QString effectedType) override;
    QJsonArray doRewindOnArrowListJsonArray(QJsonArray arrowListJsonArray,
                                            QString discontinueOrder) override;
    QList<ArrowList> getAPIToManualTransformedList_of_ArrowList(ArrowList arrowList,
                                                                QString startOrder) override;
    QList<QCPGraph*> getStartEndCurveList_fromArrowList(ArrowList arrowList) override;
    void setArrowsAlignReworkWindow_reworkCurves(QList<QCPGraph*> reworkCurves) override;
    QList<QList<double>> getMQWArrowItems_anchors(QList<ArrowData*>* MQWArrowList) override;
    QString getArrowLineDataFileName(QString arrowCreator) override;
    bool arrowLineDataJsonFormatDoesNotExist(QString arrowLineDataPath) override;
    QJsonArray getArrowLineJsonArray(QString arrowLineDataPath, QString listname) override;
    void loadArrowLineData_fromJsonFormat(int actionId, QString arrowCreator) override;
    void loadArrowData_from88TotalArrowList(QString curveId, QString arrowCreator,
                                            QString arrowMemo) override;
    QVariantList loadAPIData_from88TotalYaxisList(QString curveName, QString arrowCreator) override;

    // The MQW ratio panel. Records "doMQWAlign <src> <des> <ratio>" and
    // whether undo pushes were paused ("paused" or "recording"); for a ratio
    // r that is a number it moves the source's keys so that its last key is
    // r times the reference's, keeping its first key, and answers "done".
    QString doMQWAlign(QCPGraph* srcCurve, QCPGraph* desCurve, QString mqwRatio) override;

    // Rewind of a whole group.
    void coverGraphs(QList<QCPGraph*> sources, QList<QCPGraph*> targets) override;

private:
    WorkbenchSignals m_notices;
    std::unique_ptr<QCustomPlot> m_plot;
    UndoService m_undo;
};
