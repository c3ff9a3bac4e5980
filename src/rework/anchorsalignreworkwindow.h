#pragma once

#include "rework/reworkwindow.h"

// The rework window that aligns a curve's group to anchors; opened from the
// chart's context menu for the legend-clicked curve (flag true) or from a
// step row of the auto-process helper (flag false).
class AnchorsAlignReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    AnchorsAlignReworkWindow(QWidget* mainWindow, QString sourceCurveName,
                             QString destinationCurveName, bool flag);

    QString sourceCurveName;
    QString destinationCurveName;
    bool openedByMainWindow = true;
};
