#pragma once

#include "labels/labelcommandshost.h"
#include "labels/labelhost.h"

class VorlixWorkbench;

// The main window as the host of its labels (its mode switch, its curve
// lookup and its windows, reopened for a double-clicked label) and of its
// label commands (its label manager, legend curve, redraw and text input).
class WorkbenchLabelHost : public LabelHost, public LabelCommandsHost
{
public:
    explicit WorkbenchLabelHost(VorlixWorkbench* vorlix) : m_vorlix(vorlix) {}

    void enterCurveShiftMode() override;
    void renewAxisLock() override;
    QList<QCPGraph*> curvesNamed(const QList<QString>& curveNames) override;
    void openCurveInfoLabelWindow(CurveInfoLabel* label, const QList<QCPGraph*>& curves) override;
    void openThicknessLabelWindow(ThicknessLabel* label) override;
    void openJunctionDepthWindow(JunctionDepthLabel* label) override;
    void openTextLabelWindow(TextLabel* label) override;

    LabelManager* chartLabels() override;
    QCPGraph* clickedLegendCurve() override;
    double averageBetween(QCPGraph* curve, double from, double to) override;
    void redraw() override;
    QString askText(const QString& title, const QString& prompt, bool* ok) override;

private:
    VorlixWorkbench* m_vorlix;
};
