#include "rework/anchorsalignreworkwindow.h"

AnchorsAlignReworkWindow::AnchorsAlignReworkWindow(VorlixWorkbench* mainWindow, QString sourceName,
                                                   QString destinationName, bool flag)
    : PlainReworkWindow(mainWindow, sourceName, destinationName),
      sourceCurveName(std::move(sourceName)), destinationCurveName(std::move(destinationName)),
      openedByMainWindow(flag)
{
    setWindowTitle(QStringLiteral("Anchors Align"));
}
