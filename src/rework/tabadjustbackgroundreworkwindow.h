#pragma once

#include "rework/plainreworkwindow.h"

// (least form) The tabbed background rework window of "adjust Element
// concentration" and "adjust VCSEL concentration". Finished, Continue and
// the close box.
class TabAdjustBackgroundReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    TabAdjustBackgroundReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                                    QString referenceCurveName, QString processName);

    QString processName;
};
