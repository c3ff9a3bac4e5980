#include "rework/peakalignreworkwindow.h"

PeakAlignReworkWindow::PeakAlignReworkWindow(VorlixWorkbench* mainWindow, QString reworkName,
                                             QString referenceName)
    : PlainReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName))
{
    setWindowTitle(QStringLiteral("rework window - peak align: ") + reworkCurveName);
}
