/*
 * Declares the host through which an auto-process helper drives the main window, in a form that
 * stays callable after that window is destroyed. The guarded pointer is the only link to the main
 * window, and the edition is held separately as a plain number, so it can be read without the
 * window. Callers must expect the fallback results, since a call may come at a time when nothing
 * can be done.
 */
#pragma once

#include <QPointer>

#include "autoprocess/autoprocesshost.h"

class VorlixWorkbench;

// The main window as the auto-process helper's host. A helper may outlive
// its main window's last event; the guarded pointer then answers nothing.
class WorkbenchAutoProcessHost : public AutoProcessHost
{
public:
    explicit WorkbenchAutoProcessHost(VorlixWorkbench* vorlix);

    WorkbenchSignals* notifier() override;
    QWidget* mainWindow() override;
    int edition() const override;
    QString workingSpacePath() override;
    bool curveExists(const QString& name) override;
    // Null when there is no main window to open it on.
    ReworkWindow* openReworkWindow(const HelperStep& step, StepReworkRow* row) override;
    void showWarning(const QString& msg, const QString& title) override;
    Prompter* prompts() override;
    QStringList askOpenFileNames(const QString& title, const QString& filter) override;
    void writeCurveFile(const QString& path) override;
    void loadSnapshotFile(const QString& fileName) override;
    // Returns -1 without a main window; otherwise the number that the main window's snapshot_start
    // gives.
    int snapshotStart(const QString& info) override;
    void snapshotStop() override;
    void returnToSnapshot(int stackPointer) override;
    void showAllCurves() override;
    void showCurvesOnly(const QStringList& patterns) override;
    void setDepthUnitNanometres() override;
    void clearAnchorsCollection() override;
    void clearServiceArrows() override;
    AlignmentService* serviceClients() override;
    void removeServiceArrows(int apiId) override;
    void loadUserRevisedServiceArrows() override;
    QList<ArrowData*> redundantServiceArrows() override;
    ArrowList serviceArrowsCopy() override;
    QString userArrowLineFileName() override;
    bool userArrowLineFileMissing() override;
    QJsonArray userArrowLines() override;
    QString lastOpenedAutoProcessPath() override;
    QString alignByKeyLists(const QString& source, const QList<double>& sourceKeys,
                            const QString& destination,
                            const QList<double>& destinationKeys) override;
    // Pauses undo recording until endUndoableOperation is called.
    void beginUndoableOperation(const QString& info) override;
    void endUndoableOperation() override;
    QColor panelBackgroundColor() override;
    bool isDarkTheme() override;

    // The analysis steps.
    void openAnalysisWindows(const QJsonObject& document, const QString& path) override;
    AdjustElementConcentration_xAxis_AnalysisWindow* openConcentrationXWindow() override;
    AdjustElementConcentration_yAxis_AnalysisWindow* openConcentrationYWindow() override;

private:
    // QPointer turns null by itself when the QObject is destroyed, which is what the tests in the
    // methods rely on; a raw pointer would still look valid. It does not own the main window.
    QPointer<VorlixWorkbench> m_vorlix;
    // Set once by the constructor and not refreshed later.
    int m_edition = 0;
};
