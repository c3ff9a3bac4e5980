#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "features/anchorshistoryfile.h"
#include "plot/chartwidget.h"

class CurveAttributeStore;
class CurveStore;
class Prompter;
class QWidget;
class WorkbenchSignals;

// What the alignment procedures need of the chart they work on: the
// services that hold the curves (the registry with its groups, the records
// with their protection), the chart itself for its axis modes, the prompter
// and the notices the rework windows follow, handed out whole; and the
// window's operations on curves that no service holds yet (moves of a curve
// or of its group, split and merge, the undo snapshots), as verbs. The main
// window's adapter is WorkbenchAlignmentHost; tests give a bare chart.
class AlignmentHost
{
public:
    virtual ~AlignmentHost() = default;

    // --- The services ---
    // The chart's curves by name and in plot order (reference lines
    // included), and their groups.
    virtual CurveStore& curveRegistry() = 0;
    // The curves' records: a protected ("Fixed") curve is left alone.
    virtual const CurveAttributeStore& curveRecords() = 0;
    // The chart the curves are drawn on, for its axis modes.
    virtual QCustomPlot& plot() = 0;
    virtual Prompter& prompts() = 0;
    // The window the prompter's dialogs belong to.
    virtual QWidget* dialogParent() = 0;
    // The notices of a peak align that its rework windows follow.
    virtual WorkbenchSignals& notices() = 0;

    // --- Moves of one curve or of its group ---
    // The points' mean between the two keys (0 without points there).
    virtual double averageBetween(QCPGraph* curve, double left, double right) = 0;
    virtual void shiftKeys(QCPGraph* curve, double delta) = 0;
    virtual void shiftValues(QCPGraph* curve, double delta, double left, double right) = 0;
    virtual void shiftValues(QCPGraph* curve, double delta, QList<double>* lefts,
                             QList<double>* rights) = 0;
    virtual void scaleKeys(QCPGraph* curve, double power, double magnify, double line) = 0;
    virtual void shiftGroupKeys(QCPGraph* curve, double delta) = 0;
    virtual void shiftGroupValues(QCPGraph* curve, double delta) = 0;
    virtual void scaleGroupKeys(QCPGraph* curve, double power, double magnify, double line) = 0;
    // Classifies the curves after a level change (the menu's Classify).
    virtual void classifyCurves() = 0;
    // The two curves become one group (the selection left as the menu's
    // grouping leaves it with only `second` selected).
    virtual void makeOneGroup(QCPGraph* first, QCPGraph* second) = 0;
    // The split line off, as if the user had unchecked it.
    virtual void switchSplitLineOff() = 0;
    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    // A queued replot of the chart as it is, the theme untouched.
    virtual void refresh() = 0;

    // --- Split and merge ---
    virtual void splitGroupAt(QCPGraph* curve, QCPGraphData point) = 0;
    virtual void splitCurveAt(QCPGraph* curve, QCPGraphData point) = 0;
    // The silicon curve split at its start line.
    virtual void splitSilicon(QCPGraph* siCurve, double startLine) = 0;
    virtual int cutPointIndex(QString curveName, double splitLinePos) = 0;
    // Merges the pieces of the curve that `curve` is one of; "done" or why not.
    virtual QString mergePieces(QCPGraph* curve) = 0;
    // The menu's Discard Overlapped, on or off.
    virtual void setDiscardOverlapped(bool discard) = 0;
    // The source's points replace the destination's where they overlap and
    // the rest is merged; "done" or why not.
    virtual QString replaceAndMerge(QCPGraph* source, QCPGraph* destination) = 0;
    // Levels In-4 through the a.u. align panel and merges what it leaves;
    // the panel's status.
    virtual QString alignAtomicUnitsByPanel(QString srcCurveName, QString desCurveName) = 0;

    // --- Undo ---
    // A snapshot of all curves before an edit, under its note.
    virtual void pushSnapshot(QString note) = 0;
    // A rework snapshot and a pause of the recording; the stamp of the snapshot.
    virtual int beginCompoundEdit(QString info) = 0;
    virtual void endCompoundEdit() = 0;

    // --- The helper and the panel fields ---
    // The source curve id of the helper's step before `manipulateId`
    // ("N/A" for none); nothing when no helper has that id.
    virtual std::optional<QString> previousStepSourceCurveId(int autoProcessId,
                                                             int manipulateId) = 0;
    // The axis range texts of the panel, for the anchors-align history file.
    virtual AnchorsHistoryFile::AxisRanges axisRangeTexts() = 0;
};
