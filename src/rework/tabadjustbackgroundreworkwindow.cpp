#include "rework/tabadjustbackgroundreworkwindow.h"

TabAdjustBackgroundReworkWindow::TabAdjustBackgroundReworkWindow(VorlixWorkbench* mainWindow,
                                                                 QString reworkName,
                                                                 QString referenceName,
                                                                 QString process)
    : PlainReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName)),
      processName(std::move(process))
{
    setWindowTitle(QStringLiteral("Tab Adjust Background Rework Window - ") + reworkCurveName);
}
