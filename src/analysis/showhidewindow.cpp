#include "analysis/showhidewindow.h"

ShowHideWindow::ShowHideWindow(VorlixWorkbench* vorlix, OffsetCurveManager* manager)
    : ToggleWindow(vorlix, manager, QStringLiteral("File Element List"))
{
    show();
}
