#include "rework/adjustbackgroundreworkwindow.h"

AdjustBackGroundReworkWindow::AdjustBackGroundReworkWindow(VorlixWorkbench* mainWindow,
                                                           QString reworkName,
                                                           QString referenceName)
    : PlainReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName))
{
    setWindowTitle(QStringLiteral("Adjust Background Rework Window - ") + reworkCurveName);
}

AdjustBackGroundReworkWindow::AdjustBackGroundReworkWindow(VorlixWorkbench* mainWindow,
                                                           QString reworkName,
                                                           QString referenceName, QString element)
    : AdjustBackGroundReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName))
{
    elementName = std::move(element);
}
