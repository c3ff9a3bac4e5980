#include "rework/localfinetuningreworkwindow.h"

LocalFineTuningReworkWindow::LocalFineTuningReworkWindow(VorlixWorkbench* mainWindow,
                                                         QString reworkName, QString referenceName)
    : PlainReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName))
{
    setWindowTitle(QStringLiteral("Local Fine-Tuning Rework Window - ") + reworkCurveName);
}
