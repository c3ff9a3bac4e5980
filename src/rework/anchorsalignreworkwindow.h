#pragma once

#include "rework/plainreworkwindow.h"

// (least form) The rework window that aligns a curve's group to anchors;
// opened from the chart's context menu for the legend-clicked curve (flag
// true) or from a step row of the auto-process helper (flag false).
// Finished, Continue and the close box.
class AnchorsAlignReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    AnchorsAlignReworkWindow(VorlixWorkbench* vorlix, QString sourceCurveName,
                             QString destinationCurveName, bool flag);

    QString sourceCurveName;
    QString destinationCurveName;
    bool openedByMainWindow = true;
};
