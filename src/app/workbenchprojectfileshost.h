/*
 * Adapts the main window to the interface through which the project-file code works, so that code
 * needs no knowledge of VorlixWorkbench itself. A call arrives at a ProjectFilesHost virtual, and
 * the override has the window at hand through the one reference held here. The host has no other
 * data member, so curves, axes, settings and folders stay in the window, and two hosts on the same
 * window would share them.
 */
#pragma once

#include "files/projectfileshost.h"

// A forward declaration is enough because the class only stores a reference; code that calls into
// the window needs the full type.
class VorlixWorkbench;

// The main window as its project files' host.
class WorkbenchProjectFilesHost : public ProjectFilesHost
{
public:
    explicit WorkbenchProjectFilesHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    Prompter& userDialogs() override;
    QWidget* dialogParent() override;
    void warn(const QString& text) override;
    void noteInStatusBar(const QString& text) override;
    bool confirm(const QString& status, const QString& question) override;
    QString askText(const QString& title, const QString& prompt, const QString& initial,
                    bool* ok) override;
    void announceFileDialog(const QString& status) override;
    QString dialogFolder() const override;
    void setDialogFolder(const QString& folder) override;
    bool isCustomerEdition() const override;
    bool isReferenceLineName(const QString& name) const override;
    bool isPresetLineName(const QString& name) const override;
    bool isUnremovableLine(QCPGraph* line) override;
    void markSelected(QCPGraph* curve, bool selected) override;
    void removeHiddenCurves() override;
    QPen selectedPen() const override;
    QString xUnit() override;
    QCPAxis* thirdValueAxis() override;
    QCPAxis* thirdValueAxisIfAny() const override;
    QSet<const QCPGraph*> offsetStartLines() const override;
    QString wholeCurveNameOf(const QString& name) const override;
    QJsonObject offsetSettingOf(const QCPGraph* curve) const override;
    QJsonArray labelsAsJson() const override;
    QString writeCurveText(const QString& path, const QList<QCPGraph*>& curves) override;
    QByteArray curveTable(const QList<QCPGraph*>& curves) override;
    void writeWorkbook(const QString& path, const QList<QCPGraph*>& curves) override;
    void setWorkbookTakesReferenceLines(bool lines) override;
    void writeArrowsBeside(const QString& path) override;
    QJsonArray keptWindowSettings() const override;
    void dropKeptWindowSettings() override;
    QString workingSpaceFolder() const override;
    void setWorkingSpaceFolder(const QString& folder) override;
    void unselectAll() override;
    void redraw() override;
    void refreshCurveInfo() override;
    void recordCurveMetrics() override;
    void paintByColorStyle() override;
    void alignRangeFields() override;
    void showMarkers(QCPGraph* curve) override;
    void setLegendClickedCurve(QCPGraph* curve) override;
    void reattachOffsetCurves() override;
    void announceLegend() override;

private:
    // Not owned: the window must outlive this host. A const method leaves the reference as it is,
    // but can still change the window through it.
    VorlixWorkbench& m_vorlix;
};
