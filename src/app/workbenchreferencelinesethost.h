/*
 * Connects the reference-line code to the main window through the ReferenceLineSetHost interface,
 * so that code can compile without the window's class. The one member is the window reference,
 * which every override works through.
 */
#pragma once

#include "interaction/referencelinesethost.h"

class VorlixWorkbench;

// The main window as its reference lines' host.
class WorkbenchReferenceLineSetHost : public ReferenceLineSetHost
{
public:
    explicit WorkbenchReferenceLineSetHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    void redraw() override;
    void takeOffChart(QCPGraph* line) override;
    void warn(const QString& text) override;
    QString askText(const QString& title, const QString& prompt, const QString& proposal,
                    bool* ok) override;
    QCPGraph* legendCurve() override;
    void resetLegendCurve() override;
    void freeAxes() override;
    void deselectAll() override;
    void renewCurveAverage() override;
    void recolour(QCPGraph* line, const QColor& color) override;
    void shiftCurveKeys(QCPGraph* curve, double delta) override;
    void shiftCurveValues(QCPGraph* curve, double delta) override;
    QCPRange y1CurveSpan() override;

private:
    // Not owned; the window has to outlive this host.
    VorlixWorkbench& m_vorlix;
};
