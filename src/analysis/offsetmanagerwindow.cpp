#include "analysis/offsetmanagerwindow.h"

#include "app/vorlixworkbench.h"

OffsetManagerWindow::OffsetManagerWindow(VorlixWorkbench* vorlix, OffsetCurveManager* manager)
    : AnalyzeWindow(vorlix, QStringLiteral("Offset Manager"), "setOffsetManagerWindow_toNULL",
                    OwnFrame),
      m_manager(manager)
{
}

bool OffsetManagerWindow::isShown() const
{
    return isVisible();
}

void OffsetManagerWindow::show()
{
    showFrame();
    if (vorlix())
        vorlix()->setAdvancedLockerChecked(false);
}
