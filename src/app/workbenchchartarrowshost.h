/*
 * Lets the arrow code redraw, warn and look up curves on the main window while it sees just the
 * ChartArrowsHost interface; each host object serves the one window it was built with.
 */
#pragma once

#include "arrows/chartarrowshost.h"

class VorlixWorkbench;

// The main window as the host of the arrows on its chart.
class WorkbenchChartArrowsHost : public ChartArrowsHost
{
public:
    explicit WorkbenchChartArrowsHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    void redraw() override;
    QPen arrowPen() override;
    QPen selectedArrowPen() override;
    QCPItemTracer* pointMarker() override;
    QCPItemCurve* previewArrow() override;
    QPointF mousePosition() override;
    bool isArrowReworkOpen() override;
    void showHoverPoint(double key, double value, const QCPGraph* curve) override;
    QList<double> peakKeys(QCPGraph* curve, double from, double to, int gap,
                           const QString& direction) override;
    void showOnly(const QList<QCPGraph*>& curves) override;
    void warn(const QString& text) override;
    void showMqwPairNote() override;

private:
    // Not owned: the window has to outlive this host.
    VorlixWorkbench& m_vorlix;
};
