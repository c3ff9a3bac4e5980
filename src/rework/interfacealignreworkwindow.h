#pragma once

#include "rework/plainreworkwindow.h"

// (least form) The rework window of the interface align step: Finished, Continue and the close box.
class InterfaceAlignReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    InterfaceAlignReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                               QString referenceCurveName);
};
