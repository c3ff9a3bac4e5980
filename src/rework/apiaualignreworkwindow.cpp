#include "rework/apiaualignreworkwindow.h"

APIAUAlignReworkWindow::APIAUAlignReworkWindow(VorlixWorkbench* mainWindow, QString reworkName,
                                               QString referenceName)
    : PlainReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName))
{
    setWindowTitle(QStringLiteral("API A.U.align Rework Window - ") + reworkCurveName);
}
