#include "rework/replaceandmergereworkwindow.h"

ReplaceAndMergeReworkWindow::ReplaceAndMergeReworkWindow(VorlixWorkbench* mainWindow,
                                                         QString reworkName, QString referenceName)
    : PlainReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName))
{
    setWindowTitle(QStringLiteral("Replace And Merge Rework Window - ") + reworkCurveName);
}
