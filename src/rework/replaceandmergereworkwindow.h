#pragma once

#include "rework/plainreworkwindow.h"

// (least form) The rework window of the replace & merge step: Finished, Continue and the close box.
class ReplaceAndMergeReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    ReplaceAndMergeReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                                QString referenceCurveName);
};
