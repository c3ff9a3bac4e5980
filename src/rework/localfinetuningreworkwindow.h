#pragma once

#include "rework/plainreworkwindow.h"

// (least form) The rework window of the local fine-tuning steps: Finished, Continue and the close
// box.
class LocalFineTuningReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    LocalFineTuningReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                                QString referenceCurveName);
};
