/*
 * Declares the two adapters through which axis code reaches the main window: one for ranges,
 * selection, snapshots and curve extremes, the other for changing units. Both are thin and hold no
 * state but the window reference, so several hosts on one window see the same data. The window is
 * only forward-declared, which keeps its header out of the files that include this one.
 */
#pragma once

#include "chart/axisunitshost.h"
#include "chart/chartaxes.h"
#include "chart/chartaxeshost.h"

class VorlixWorkbench;

// The main window as the host of its chart's axes.
class WorkbenchChartAxesHost : public ChartAxesHost
{
public:
    explicit WorkbenchChartAxesHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    // The form's controls that the axes read and set.
    static AxisControls controlsOf(VorlixWorkbench& vorlix);

    void redraw() override;
    void warn(const QString& text) override;
    bool askYesNo(const QString& status, const QString& question) override;
    void deselectAll() override;
    void reselect(const QList<QCPGraph*>& curves) override;
    void stretchLinesOverRanges() override;
    void placeLegendBack() override;
    void showCurveInfo(QCPGraph* curve) override;
    void pushSnapshot(const QString& note) override;
    // Starts an edit that the caller has to finish with endCompoundEdit, on early exits too.
    void beginCompoundEdit(const QString& info) override;
    void endCompoundEdit() override;
    QString selectionNote(const QString& action) override;
    bool isCustomerEdition() const override;
    void refreshTheme() override;
    void labelsFollowCurves() override;
    QColor secondAxisLegendTextColor() override;
    QCPGraphData highestPoint(QCPGraph* curve) override;
    QCPGraphData lowestPoint(QCPGraph* curve) override;
    double highestValueBetween(QCPGraph* curve, double from, double to) override;

private:
    // Not owned: the window has to outlive this host. Being a reference, it cannot be pointed at
    // another window later.
    VorlixWorkbench& m_vorlix;
};

// The main window as the host of its depth and y units.
class WorkbenchAxisUnitsHost : public AxisUnitsHost
{
public:
    explicit WorkbenchAxisUnitsHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    void redraw() override;
    void pushSnapshot(const QString& note) override;
    void showCurveInfo(QCPGraph* curve) override;
    bool hasLegendClickedCurve() override;
    QCPGraph* legendClickedCurve() override;
    // factor is new units per old unit, since stored positions are multiplied by it.
    void followDepthRescale(double factor, const QString& unit) override;
    void dialogOpening() override;
    void dialogOpened() override;
    QWidget* messageParent() override;

private:
    VorlixWorkbench& m_vorlix;
};
