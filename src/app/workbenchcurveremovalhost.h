/*
 * Declares the adapter that curve removal uses to keep the rest of the main window in step with
 * the curves that remain. Methods come in two scopes, one curve or selection against everything,
 * and the caller picks the scope.
 */
#pragma once

#include "chart/curveremovalhost.h"

class VorlixWorkbench;

// The main window as the host of its curve removal.
class WorkbenchCurveRemovalHost : public CurveRemovalHost
{
public:
    explicit WorkbenchCurveRemovalHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    void pushSnapshot(const QString& note) override;
    void redraw() override;
    QString legendCurveName() override;
    // first becomes the clicked plottable and may be null when no curve is left.
    void forgetClickedCurves(QCPGraph* first) override;
    void restartFileCount() override;
    void forgetCurveRecord(QCPGraph* curve) override;
    void forgetAllCurveRecords() override;
    void clearChartCurves() override;
    void leaveMathOperation() override;
    void removeOffsetCurve(const QString& name) override;
    void removeAllOffsetCurves() override;
    void dropCurveFromLiveLabels(const QString& name) override;
    void clearLiveDoseLabel() override;
    void removeSelectedLines() override;
    void removeSelectedArrows() override;
    void removeSelectedLabels() override;
    void removeAllLabels() override;
    void removeAllLines() override;

private:
    // Not owned: the window has to outlive this host.
    VorlixWorkbench& m_vorlix;
};
