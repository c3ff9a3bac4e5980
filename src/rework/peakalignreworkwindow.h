#pragma once

#include "rework/plainreworkwindow.h"

// (least form) The rework window of the peak and feature-point align steps: Finished, Continue and
// the close box.
class PeakAlignReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    PeakAlignReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                          QString referenceCurveName);
};
