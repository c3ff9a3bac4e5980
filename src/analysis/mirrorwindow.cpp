#include "analysis/mirrorwindow.h"

MirrorWindow::MirrorWindow(VorlixWorkbench* vorlix, OffsetCurveManager* manager)
    : ToggleWindow(vorlix, manager, QStringLiteral("Mirror Element List"))
{
    show();
}
