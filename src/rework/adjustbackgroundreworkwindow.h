#pragma once

#include "rework/plainreworkwindow.h"

// (least form) The rework window of the background steps: the C and O
// backgrounds (first constructor) and an element's background against its
// "-OLD" curve (second constructor, with the element). Finished, Continue
// and the close box.
class AdjustBackGroundReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    AdjustBackGroundReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                                 QString referenceCurveName);
    AdjustBackGroundReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                                 QString referenceCurveName, QString elementName);

    // Empty for the first constructor.
    QString elementName;
};
