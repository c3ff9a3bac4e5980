#pragma once

#include "analysis/analysishost.h"

class VorlixWorkbench;

// The main window as the analysis windows' host.
class WorkbenchAnalysisHost : public AnalysisHost
{
public:
    explicit WorkbenchAnalysisHost(VorlixWorkbench* vorlix) : m_vorlix(vorlix) {}

    QWidget* mainWindow() override;
    WorkbenchSignals* notifier() override;
    UserCharacter edition() const override;
    WindowRegistry& windows() override;
    void recordQuantitativeAnalysisWindow_jsonObject(QJsonObject settings) override;
    QString saveAnalysisWindowData_inJsonFormat(QString fileName, QJsonArray windows) override;
    void openFiles() override;
    QString askSaveFileName(const QString& caption, const QString& filter) override;

    Prompter* prompter() override;
    void showMsg(QString msg, QString title) override;
    int showYesNoDialog(QString statusMsg, QString question) override;
    QColor showColorDialog(QColor inputColor) override;

    QCPGraph* findGraph(QCPGraph* graph) override;
    QCPGraph* findGraph(const QString& name) override;
    QStringList getLegendCurveNames() override;
    QList<QCPGraph*> plotGraphs() const override;
    QCPGraph* getLegendClickedGraph() override;
    void resetLegendClickedGraph() override;
    void removeGraphFromCustomPlot(QCPGraph* graph) override;
    QCPGraphData binarySearchNearestQCPData(QCPGraph* graph, double key) override;
    QList<double>* getCrossPoints_posX_List(QCPGraph* graph, double level, double boundaryLeft,
                                            double boundaryRight, bool countTouching) override;
    NumericPoints smoothedPoints(QCPGraph* source, int passes) override;
    QList<QCPGraph*> addSmoothedCurves(const QList<QCPGraph*>& sources,
                                       const QList<NumericPoints>& points) override;

    int getGroupId(QCPGraph* graph) override;
    void setGroupId(QCPGraph* graph, int id) override;
    QList<QCPGraph*> getGroupedGraphs_byGroupList(QList<QCPGraph*> graphs) override;
    QCPGraph* duplicateCurve(const QString& curveName, QColor color,
                             const QString& newName) override;
    void replaceCurveData(QCPGraph* graph, const QVector<double>& keys,
                          const QVector<double>& values) override;
    void replaceCurvePoints(QCPGraph* graph, QVector<QCPGraphData> points) override;
    QString makeCurveNameUnique(QString curveName) override;
    void classifyCurves() override;
    void fitValueAxesOf(const QList<QCPGraph*>& curves) override;

    QCustomPlot* getCustomPlot() override;
    QCPAxis* getYAxis() override;
    bool isYlogMode() override;
    bool isCurvePlottingOn_yAxis(QCPGraph* curve) override;
    double get_center_of_xAxis() override;
    double get_center_of_yAxis() override;
    double get_center_of_yAxis2() override;
    XAxisUnit* getXAxisUnit() override;
    QColor get_arrowSelectedColor_dependOnCurrentTheme() override;
    void replot() override;

    ReferenceLineSet* referenceLines() override;
    QCPGraph* createUnRemovable_HorizonReferenceLineOn_yAxis(double pos, QColor color,
                                                             QString id) override;
    QCPGraph* createUnRemovable_HorizonReferenceLineOn_yAxis2(double pos, QColor color,
                                                              QString id) override;
    void deleteUnRemovable_ReferenceLine(QCPGraph* referenceLine) override;
    QCPItemTracer* createMarkerItem(double key, QCPGraph* graph, QColor color) override;
    QCPItemLine* createLineItem(double startX, double startY, double endX, double endY,
                                QCPGraph* curve) override;
    void deleteAbstractItem(QCPAbstractItem* item) override;
    LabelManager* getLabelManager() override;

    QList<bool> getLegendCurveVisibleStatus_forShowHideWindow() override;
    QList<bool> getLegendCurveMirrorStatus_forMirrorWindow() override;
    void setCurveVisible_forGraphName(QString graphName) override;
    void setCurveHidden_forGraphName(QString graphName) override;
    void setCurveMirror_forGraphName(QString graphName) override;
    void setAdvancedLockerChecked(bool checked) override;
    void can_be_shifted_on_X_ShortCut_Pressed() override;
    void can_be_shifted_on_Y_ShortCut_Pressed() override;
    void deSelectAll() override;

    // The quantification and calibration windows.
    bool isUIDarkTheme() override;
    QString getDummyPath() override;
    QString get_dash_Name(QString curveName) override;
    void show_aBunchofCurves_only(QList<QCPGraph*> curves) override;
    void setGraphTooltip(QCPGraph* graph, QString tooltip) override;

private:
    VorlixWorkbench* m_vorlix;
};
