#include "rework/anchorsalignreworkwindow.h"

AnchorsAlignReworkWindow::AnchorsAlignReworkWindow(QWidget* mainWindow, QString sourceCurveName,
                                                   QString destinationCurveName, bool flag)
    : ReworkWindow(mainWindow), sourceCurveName(std::move(sourceCurveName)),
      destinationCurveName(std::move(destinationCurveName)), openedByMainWindow(flag)
{
    setWindowTitle(QStringLiteral("Anchors Align"));
}
