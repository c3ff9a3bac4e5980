/*
 * Declares the adapter through which the curve store asks the main window for user input,
 * snapshots and legend state. Clicked curves are returned as raw pointers and the context menu's
 * curve as a name, so a caller has to resolve the latter itself.
 */
#pragma once

#include "chart/curvestorehost.h"

class VorlixWorkbench;

// The main window as its curve store's host.
class WorkbenchCurveStoreHost : public CurveStoreHost
{
public:
    explicit WorkbenchCurveStoreHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    void redraw() override;
    void warn(const QString& text) override;
    QString askText(const QString& title, const QString& prompt, const QString& proposal,
                    bool* ok) override;
    void setSelectedFlag(QCPGraph* graph, bool selected) override;
    void deselectAll() override;
    void pushSnapshot(const QString& note) override;
    void beginCompoundEdit(const QString& info) override;
    void endCompoundEdit() override;
    bool isCustomerEdition() const override;
    // The result is a curve on the window's chart, not a detached copy.
    QCPGraph* duplicateCurve(const QString& name) override;
    void announceLegend() override;
    QCPGraph* legendClickedCurve() override;
    QString contextMenuCurveName() override;
    void runOnLegendClickedCurve(const QString& action,
                                 const std::function<void(QCPGraph*)>& operation) override;
    QString selectedCurvesNote(const QString& action) override;
    void showCurveInfo(QCPGraph* curve) override;
    void renewAxisLock() override;

private:
    // Not owned: the window has to outlive this host.
    VorlixWorkbench& m_vorlix;
};
