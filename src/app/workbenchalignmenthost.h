#pragma once

#include "features/alignmenthost.h"
#include "features/arrowalignmenthost.h"
#include "features/stepreplysink.h"

class VorlixWorkbench;

// The main window as the chart of the alignment procedures, the arrows of
// the alignment by arrows, and the sender of the step executor's replies.
class WorkbenchAlignmentHost : public AlignmentHost,
                               public ArrowAlignmentHost,
                               public StepReplySink
{
public:
    explicit WorkbenchAlignmentHost(VorlixWorkbench& workbench) : m_wb(workbench) {}

    QList<QCPGraph*> plotGraphs() const override;
    QCPGraph* findGraph(QString name) override;
    int get_Curve_index(QString curveName) override;
    QString getCurveBase(QString curveName) override;
    QString getCurveId(QString curveName) override;
    QList<QCPGraph*>* get_Curves_with_SameBaseName(QString curveName) override;
    bool isProtectedCurve(QCPGraph* graph) const override;
    double getCurveAverage(QCPGraph* curve, double left, double right) override;
    bool isXlogMode() override;
    bool isYlogMode() override;

    void shiftCurve_in_xAxis(QCPGraph* graph, double delta) override;
    void shiftCurve_in_yAxis(QCPGraph* graph, double delta, double left, double right) override;
    void shiftCurve_in_yAxis(QCPGraph* graph, double delta, QList<double>* lefts,
                             QList<double>* rights) override;
    void scaleCurve_in_xAxis(QCPGraph* graph, double power, double magnify, double line) override;
    void shiftGroupCurve_in_xAxis(QCPGraph* curve, double delta) override;
    void shiftGroupCurve_in_yAxis(QCPGraph* curve, double delta) override;
    void scaleGroupCurve_in_xAxis(QCPGraph* graph, double power, double magnify,
                                  double line) override;
    void on_actionClassify_triggered() override;
    void makeOneGroup(QCPGraph* first, QCPGraph* second) override;
    void uncheckSplitLine() override;
    void replot() override;
    void chartRedraw() override;

    int getGroupId(QCPGraph* graph) override;
    void setGroupId(QCPGraph* graph, int id) override;
    QList<QCPGraph*> getGroupedGraphs_byGroupId_obj(int groupId) override;

    void splitGroupGraph_by_point(QCPGraph* graph, QCPGraphData point) override;
    void splitSingleGraph_by_point(QCPGraph* graph, QCPGraphData point) override;
    void Si_Split(QCPGraph* siCurve, double startLine) override;
    int get_CutPointIndex(QString curveName, double splitLinePos) override;
    QString doAutoProcess_ManipulateMerge(QCPGraph* graph) override;
    void on_actionDiscard_Overlapped_toggled(bool checked) override;
    QString doReplace_and_Merge(QCPGraph* source, QCPGraph* destination) override;
    QString alignAtomicUnitsByPanel(QString srcCurveName, QString desCurveName) override;

    void showMsg(QString msg, QString title) override;
    QString showInputDialog(QString title, QString msg, QString inputText, bool* ok) override;

    void z_stackPush(QString actionRecord) override;
    int snapshot_start(QString info) override;
    void snapshot_stop() override;

    void peakAlign_undoStamp(int peakId, int undoStamp) override;
    void peakSplit_undoStamp(double splitLinePos, int undoStamp) override;
    void peakSplit_got_cutPointIndex(double splitLinePos, int cutPointIndex) override;
    void record_AllCutPointIndex() override;
    void renew_SplitLines() override;
    void renew_MagnifyValue(int peakId, double magnify) override;

    std::optional<QString> previousStepSourceCurveId(int autoProcessId, int manipulateId) override;
    AnchorsHistoryFile::AxisRanges axisRangeTexts() override;

    ArrowStore* arrows() override;
    bool arrowLineFileMissing() override;
    QJsonArray arrowLines() override;
    ArrowData* arrowWithoutItem(const QJsonObject& object) override;
    QList<QList<double>> mqwArrowAnchors(QList<ArrowData*>* mqwArrows) override;
    QList<ArrowList> manualArrowsPerAction(const ArrowList& serviceArrows) override;
    std::optional<QStringList> helperPointToPointOrder() override;
    void showStatusBarMsg(const QString& msg, int timeout) override;

    void stepStarted(int manipulateId, int autoProcessId, int undoStackPointer) override;
    void stepDone(int manipulateId, int autoProcessId, const QString& reply) override;
    bool attachHelper(QObject* helper) override;

private:
    VorlixWorkbench& m_wb;
};
