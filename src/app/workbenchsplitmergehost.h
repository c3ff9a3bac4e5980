/*
 * Declares the adapter that gives split and merge access to the main window through the
 * SplitMergeHost interface, keeping the workbench's type out of that code.
 */
#pragma once

#include "rework/splitmergehost.h"

// Only a reference is stored, so the full workbench header is left to the .cpp.
class VorlixWorkbench;

// The main window as the host of its split and merge.
class WorkbenchSplitMergeHost : public SplitMergeHost
{
public:
    // Stores the reference and calls nothing on the workbench, so a host can be made before the
    // window is fully set up.
    explicit WorkbenchSplitMergeHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    void redraw() override;
    void warn(const QString& text) override;
    void statusMessage(const QString& text) override;
    void pushSnapshot(const QString& note) override;
    void deselectAll() override;
    void markSelected(QCPGraph* curve, bool selected) override;
    void markSelectedWithGroup(QCPGraph* curve, bool selected) override;
    void followSelection() override;
    QCPGraph* legendClickedCurve() override;
    void setLegendClickedCurve(QCPGraph* curve) override;
    void showCurveInfo(QCPGraph* curve) override;
    void showClickedCurveInfo() override;
    void placeLegendBack() override;
    double keySpan(QCPGraph* curve) override;
    double keyMagnification(QCPGraph* curve) override;
    void renewHeightRecord(QCPGraph* curve) override;
    void forgetRecords(QCPGraph* curve) override;
    bool splitLineShown() override;
    void showSplitLineAt(double x) override;
    void hideSplitLine() override;
    QCPItemTracer* redPoint() override;
    void placeRedPointAtSplitLine() override;

private:
    // Not owned; the workbench has to live longer than this host.
    VorlixWorkbench& m_vorlix;
};
