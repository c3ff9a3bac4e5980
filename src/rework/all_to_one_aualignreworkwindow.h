#pragma once

#include "rework/plainreworkwindow.h"

// (least form) The rework window of the all-to-one a.u. align step: Finished, Continue and the
// close box.
class All_to_One_AUAlignReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    All_to_One_AUAlignReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                                   QString referenceCurveName);
};
