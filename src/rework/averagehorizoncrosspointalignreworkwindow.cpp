#include "rework/averagehorizoncrosspointalignreworkwindow.h"

AverageHorizonCrossPointAlignReworkWindow::AverageHorizonCrossPointAlignReworkWindow(
    VorlixWorkbench* mainWindow, QString reworkName, QString referenceName)
    : PlainReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName))
{
    setWindowTitle(QStringLiteral("Average Horizon Cross Point Align Rework Window - ") +
                   reworkCurveName);
}
