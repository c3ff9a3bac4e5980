#include "rework/mqwalignreworkwindow.h"

MQWAlignReworkWindow::MQWAlignReworkWindow(VorlixWorkbench* mainWindow, QString reworkName,
                                           QString referenceName, QString process)
    : PlainReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName)),
      processName(std::move(process))
{
    setWindowTitle(QStringLiteral("MQW Align Rework Window - ") + reworkCurveName);
}
