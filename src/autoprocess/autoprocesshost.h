#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "arrows/arrowlist.h"
#include "features/helperstep.h"

class AdjustElementConcentration_xAxis_AnalysisWindow;
class AdjustElementConcentration_yAxis_AnalysisWindow;
class AlignmentService;
class ArrowData;
class Prompter;
class QObject;
class QWidget;
class ReworkWindow;
class StepReworkRow;
class WorkbenchSignals;

// What the auto-process helper and its step rows need of the main window:
// its curves by name, the chart's snapshot files and undo snapshots, which
// curves are shown, the depth unit, messages and dialogs, and the main
// window's WorkbenchSignals (undoStack_full, legendChangedSignal,
// vorlixBefore_Excute, vorlixExecute_Done, openSaveWarningDialogStatus),
// which the helper and the rows follow. The main window's form is
// WorkbenchAutoProcessHost; the step executor is reached only through those
// signals and the helper's manipulateExecute.
class AutoProcessHost
{
public:
    virtual ~AutoProcessHost() = default;

    // Null once the main window is gone.
    virtual WorkbenchSignals* notifier() = 0;
    // The window the helper's own window belongs to (null: none).
    virtual QWidget* mainWindow() = 0;
    // The build's edition (UserCharacter).
    virtual int edition() const = 0;
    // The working-space folder, ending in "/".
    virtual QString workingSpacePath() = 0;

    virtual bool curveExists(const QString& name) = 0;
    // A step row's Rwk: the rework window of the step's process opened on
    // this main window for the row; none when Rwk was refused or opened an
    // analysis window.
    virtual ReworkWindow* openReworkWindow(const HelperStep& step, StepReworkRow* row) = 0;
    // A warning box under that title.
    virtual void showWarning(const QString& msg, const QString& title) = 0;
    // The main window's prompter; null once the main window is gone.
    virtual Prompter* prompts() = 0;
    // The main window's multi-file dialog, started in its file-dialog folder.
    virtual QStringList askOpenFileNames(const QString& title, const QString& filter) = 0;

    // Every data curve into a working-space file (folder + name).
    virtual void writeCurveFile(const QString& path) = 0;
    // The chart replaced by a working-space file's curves (name only).
    virtual void loadSnapshotFile(const QString& fileName) = 0;
    // An undo snapshot with the undo recording paused after it; its index.
    virtual int snapshotStart(const QString& info) = 0;
    virtual void snapshotStop() = 0;
    // The chart rebuilt from the undo snapshot at that index.
    virtual void returnToSnapshot(int stackPointer) = 0;

    virtual void showAllCurves() = 0;
    // Only the curves matching the curve name patterns; none matching
    // changes nothing.
    virtual void showCurvesOnly(const QStringList& patterns) = 0;
    virtual void setDepthUnitNanometres() = 0;

    virtual void clearAnchorsCollection() = 0;
    virtual void clearServiceArrows() = 0;

    // --- The alignment service, for the helper's service panel ---
    // The main window's alignment service with its clients (made on first
    // use), handed out whole: the panel, the align method, the settings and
    // requests of each client and the curve-name tables. Null once the main
    // window is gone.
    virtual AlignmentService* serviceClients() = 0;
    // The client's running request ends and its arrows leave the lists.
    virtual void removeServiceArrows(int apiId) = 0;
    virtual void loadUserRevisedServiceArrows() = 0;
    // The repeated service arrows, painted on the chart.
    virtual QList<ArrowData*> redundantServiceArrows() = 0;
    // A copy of the service arrows: new arrows without chart items, owned
    // by the caller.
    virtual ArrowList serviceArrowsCopy() = 0;

    // --- The user's arrow lines, for p2p Forward and the conversion ---
    // The user's arrow-line file beside the project (a text holding "Not
    // Found" when there is none), whether that is no arrow-line JSON file,
    // and its "arrowList" array (empty when unreadable).
    virtual QString userArrowLineFileName() = 0;
    virtual bool userArrowLineFileMissing() = 0;
    virtual QJsonArray userArrowLines() = 0;
    // The last auto-process file the main window's open action read.
    virtual QString lastOpenedAutoProcessPath() = 0;
    // The source curve and its group stretched so that the source keys land
    // on the destination keys (both ascending); "done" or why not, the
    // curves then as they were.
    virtual QString alignByKeyLists(const QString& source, const QList<double>& sourceKeys,
                                    const QString& destination,
                                    const QList<double>& destinationKeys) = 0;
    // One undo snapshot before an operation of several changes; recording
    // stays paused until endUndoableOperation.
    virtual void beginUndoableOperation(const QString& info) = 0;
    virtual void endUndoableOperation() = 0;

    virtual QColor panelBackgroundColor() = 0;
    virtual bool isDarkTheme() = 0;

    // --- The analysis steps, for a step row's Rwk ---
    // The windows of an analysis window list document read from the file at
    // path, made by the main window, each announced by its
    // specialReworkWindowCreated.
    virtual void openAnalysisWindows(const QJsonObject& document, const QString& path) = 0;
    // A new element-concentration adjustment window of each kind, shown;
    // null without a main window.
    virtual AdjustElementConcentration_xAxis_AnalysisWindow* openConcentrationXWindow() = 0;
    virtual AdjustElementConcentration_yAxis_AnalysisWindow* openConcentrationYWindow() = 0;
};
