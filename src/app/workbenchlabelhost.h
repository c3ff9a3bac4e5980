#pragma once

#include "labels/labelhost.h"

class VorlixWorkbench;

// The main window as the labels' host: its mode switch, its curve lookup and
// its windows, reopened for a double-clicked label.
class WorkbenchLabelHost : public LabelHost
{
public:
    explicit WorkbenchLabelHost(VorlixWorkbench* vorlix) : m_vorlix(vorlix) {}

    void setCurrentMode_to_mCurveShift() override;
    void autoSetLockState() override;
    QList<QCPGraph*> getGraphsByCurveNames(const QList<QString>& curveNames) override;
    void openCurveInfoLabelWindow(CurveInfoLabel* label, const QList<QCPGraph*>& curves) override;
    void openThicknessLabelWindow(ThicknessLabel* label) override;
    void openJunctionDepthWindow(JunctionDepthLabel* label) override;
    void openTextLabelWindow(TextLabel* label) override;

private:
    VorlixWorkbench* m_vorlix;
};
