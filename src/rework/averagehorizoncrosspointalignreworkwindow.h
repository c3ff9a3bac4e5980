#pragma once

#include "rework/plainreworkwindow.h"

// (least form) The rework window of the average horizon cross points align step: Finished, Continue
// and the close box.
class AverageHorizonCrossPointAlignReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    AverageHorizonCrossPointAlignReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                                              QString referenceCurveName);
};
