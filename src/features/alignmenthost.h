#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "features/anchorshistoryfile.h"
#include "plot/chartwidget.h"

// What the alignment procedures need of the chart they work on, and nothing
// more: the curves by name and in plot order, the axis modes, the moves of
// curves and groups, the groups, split and merge, the user's messages, the
// undo hooks and the notices of the rework windows. The main window's
// adapter is WorkbenchAlignmentHost; tests give a small table of curves.
class AlignmentHost
{
public:
    virtual ~AlignmentHost() = default;

    // --- Curve lookup ---
    // The chart's curves in plot order, reference lines included.
    virtual QList<QCPGraph*> plotGraphs() const = 0;
    virtual QCPGraph* findGraph(QString name) = 0;
    virtual int get_Curve_index(QString curveName) = 0;
    // The name's parts before and after its first "-".
    virtual QString getCurveBase(QString curveName) = 0;
    virtual QString getCurveId(QString curveName) = 0;
    // A new list the caller owns.
    virtual QList<QCPGraph*>* get_Curves_with_SameBaseName(QString curveName) = 0;
    virtual bool isProtectedCurve(QCPGraph* graph) const = 0;
    virtual double getCurveAverage(QCPGraph* curve, double left, double right) = 0;
    virtual bool isXlogMode() = 0;
    virtual bool isYlogMode() = 0;

    // --- Points in and out: moves of one curve or of its group ---
    virtual void shiftCurve_in_xAxis(QCPGraph* graph, double delta) = 0;
    virtual void shiftCurve_in_yAxis(QCPGraph* graph, double delta, double left, double right) = 0;
    virtual void shiftCurve_in_yAxis(QCPGraph* graph, double delta, QList<double>* lefts,
                                     QList<double>* rights) = 0;
    virtual void scaleCurve_in_xAxis(QCPGraph* graph, double power, double magnify,
                                     double line) = 0;
    virtual void shiftGroupCurve_in_xAxis(QCPGraph* curve, double delta) = 0;
    virtual void shiftGroupCurve_in_yAxis(QCPGraph* curve, double delta) = 0;
    virtual void scaleGroupCurve_in_xAxis(QCPGraph* graph, double power, double magnify,
                                          double line) = 0;
    // Classifies the curves after a level change (the menu's Classify).
    virtual void on_actionClassify_triggered() = 0;
    // The two curves become one group (the selection left as the menu's
    // grouping leaves it with only `second` selected).
    virtual void makeOneGroup(QCPGraph* first, QCPGraph* second) = 0;
    // The split line off, as if the user had unchecked it.
    virtual void uncheckSplitLine() = 0;
    virtual void replot() = 0;
    virtual void chartRedraw() = 0;

    // --- Groups and selection ---
    virtual int getGroupId(QCPGraph* graph) = 0;
    virtual void setGroupId(QCPGraph* graph, int id) = 0;
    virtual QList<QCPGraph*> getGroupedGraphs_byGroupId_obj(int groupId) = 0;

    // --- Split and merge ---
    virtual void splitGroupGraph_by_point(QCPGraph* graph, QCPGraphData point) = 0;
    virtual void splitSingleGraph_by_point(QCPGraph* graph, QCPGraphData point) = 0;
    virtual void Si_Split(QCPGraph* siCurve, double startLine) = 0;
    virtual int get_CutPointIndex(QString curveName, double splitLinePos) = 0;
    // Merges the pieces of the curve that `graph` is one of; "done" or why not.
    virtual QString doAutoProcess_ManipulateMerge(QCPGraph* graph) = 0;
    virtual void on_actionDiscard_Overlapped_toggled(bool checked) = 0;
    // The source's points replace the destination's where they overlap and
    // the rest is merged; "done" or why not.
    virtual QString doReplace_and_Merge(QCPGraph* source, QCPGraph* destination) = 0;
    // Levels In-4 through the a.u. align panel and merges what it leaves;
    // the panel's status.
    virtual QString alignAtomicUnitsByPanel(QString srcCurveName, QString desCurveName) = 0;

    // --- Messages ---
    virtual void showMsg(QString msg, QString title) = 0;
    virtual QString showInputDialog(QString title, QString msg, QString inputText, bool* ok) = 0;

    // --- Undo ---
    virtual void z_stackPush(QString actionRecord) = 0;
    // Records a snapshot and opens a pause; the stamp of the snapshot.
    virtual int snapshot_start(QString info) = 0;
    virtual void snapshot_stop() = 0;

    // --- Notices to the rework windows of a peak align ---
    virtual void peakAlign_undoStamp(int peakId, int undoStamp) = 0;
    virtual void peakSplit_undoStamp(double splitLinePos, int undoStamp) = 0;
    virtual void peakSplit_got_cutPointIndex(double splitLinePos, int cutPointIndex) = 0;
    virtual void record_AllCutPointIndex() = 0;
    virtual void renew_SplitLines() = 0;
    virtual void renew_MagnifyValue(int peakId, double magnify) = 0;

    // --- The helper and the panel fields ---
    // The source curve id of the helper's step before `manipulateId`
    // ("N/A" for none); nothing when no helper has that id.
    virtual std::optional<QString> previousStepSourceCurveId(int autoProcessId,
                                                             int manipulateId) = 0;
    // The axis range texts of the panel, for the anchors-align history file.
    virtual AnchorsHistoryFile::AxisRanges axisRangeTexts() = 0;
};
