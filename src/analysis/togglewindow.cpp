#include "analysis/togglewindow.h"

ToggleWindow::ToggleWindow(VorlixWorkbench* vorlix, OffsetCurveManager* manager,
                           const QString& title)
    : AnalyzeWindow(vorlix, title, nullptr, ScrollFrame, HideOnClose), m_manager(manager)
{
}

bool ToggleWindow::isShown() const
{
    return frame()->isVisible();
}

void ToggleWindow::show()
{
    showFrame();
}

void ToggleWindow::synchronizeToggleStatus_withVorlixLegend() {}
