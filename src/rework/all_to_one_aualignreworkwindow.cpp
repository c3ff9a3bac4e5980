#include "rework/all_to_one_aualignreworkwindow.h"

All_to_One_AUAlignReworkWindow::All_to_One_AUAlignReworkWindow(VorlixWorkbench* mainWindow,
                                                               QString reworkName,
                                                               QString referenceName)
    : PlainReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName))
{
    setWindowTitle(QStringLiteral("All to One Rework Window - ") + referenceCurveName);
}
