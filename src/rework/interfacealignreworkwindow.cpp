#include "rework/interfacealignreworkwindow.h"

InterfaceAlignReworkWindow::InterfaceAlignReworkWindow(VorlixWorkbench* mainWindow,
                                                       QString reworkName, QString referenceName)
    : PlainReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName))
{
    setWindowTitle(QStringLiteral("Interface Align Rework Window - ") + reworkCurveName);
}
