/*
 * Declares the bridge between the math panel and the main window: a static function gathers the
 * panel's widgets, and the overrides carry out what the panel asks of the chart.
 */
#pragma once

#include "rework/mathpanel.h"
#include "rework/mathpanelhost.h"

class VorlixWorkbench;

// The main window as the host of its math panel.
class WorkbenchMathPanelHost : public MathPanelHost
{
public:
    // The window is borrowed and must outlive this host.
    explicit WorkbenchMathPanelHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    // The form's controls of the panel "Mathematical Operation".
    static MathPanelControls controlsOf(VorlixWorkbench& vorlix);

    void redraw() override;
    void warn(const QString& text) override;
    void pushSnapshot(const QString& note) override;
    void deselectAll() override;
    void markSelected(QCPGraph* curve, bool selected) override;
    QCPGraph* legendClickedCurve() override;
    // Changes the window's field, so legendClickedCurve returns this curve until something sets
    // another.
    void setLegendClickedCurve(QCPGraph* curve) override;
    QCPGraph* curveOfLegendItem(QCPAbstractLegendItem* item) override;
    void showCurveInfo(QCPGraph* curve) override;
    void showClickedCurveInfo() override;
    double keySpan(QCPGraph* curve) override;
    bool firstValueAxisLogarithmic() override;
    double middleOf(QCPAxis* axis) override;

private:
    VorlixWorkbench& m_vorlix;
};
