/*
 * Declares the two adapters a project reader works through: one answers its questions about the
 * chart and window, the other reopens analysis windows from saved settings. The first owns the
 * second and hands it out by reference, so the creator lives as long as the host. Both act on the
 * same main window, one through its full type and the other as a plain QObject.
 */
#pragma once

#include <QObject>

#include "files/analysiswindowlist.h"
#include "files/projectloaderhost.h"

class VorlixWorkbench;

// The main window as the recreator of analysis windows: each kind comes
// back through the window's slot that the list names.
class WorkbenchAnalysisWindowCreator : public AnalysisWindowCreator
{
public:
    explicit WorkbenchAnalysisWindowCreator(QObject& window) : m_window(window) {}

    void create(const char* creator, const QJsonObject& settings) override;

private:
    // QObject is enough, since the slot is called by name.
    QObject& m_window;
};

// The main window as its project reader's host.
class WorkbenchProjectLoaderHost : public ProjectLoaderHost
{
public:
    // Defined in the source file because handing the window to the creator as a QObject& needs the
    // full VorlixWorkbench type.
    explicit WorkbenchProjectLoaderHost(VorlixWorkbench& vorlix);

    void warn(const QString& text) override;
    void noteInStatusBar(const QString& text) override;
    void setTitle(const QString& text) override;
    void redraw() override;
    bool isCustomerEdition() const override;
    int& openCounter() override;
    QString fileLabelForThisOpen(const QString& fileName) const override;
    OffsetCurveManager* offsetCurves() override;
    LabelManager* labels() override;
    AnalysisWindowCreator& analysisWindows() override;
    QString xUnit() const override;
    void changeXUnit(const QString& unit) override;
    bool isAxisLocked(int axis) const override;
    bool takesRangesAndLabels() const override;
    void setAxisRange(int axis, double lower, double upper) override;
    void setLogScale(int axis, bool logScale) override;
    void moveToThirdValueAxis(QCPGraph* curve) override;
    void drawSavedLine(const QJsonObject& line) override;
    QPen selectedPen() const override;
    QColor hiddenColor() const override;
    void setLegendClickedCurve(QCPGraph* curve) override;
    void hideMarkers(const QList<QCPGraph*>& curves) override;
    void settleOpenedCurves() override;
    void renewTheme() override;
    void endXMagnify() override;
    void announceLegend() override;
    bool isSpectrumWindowInUse() const override;
    void restoreSpectrumLook() override;

private:
    // Not owned; the window must outlive this host and its creator.
    VorlixWorkbench& m_vorlix;
    WorkbenchAnalysisWindowCreator m_windows;
};
