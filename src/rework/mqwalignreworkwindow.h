#pragma once

#include "rework/plainreworkwindow.h"

// (least form) The rework window of the MQW align steps, of the peak align
// steps on a curve with one Al peak and of "average horizon cross points
// align(by In-2)"; its mode is "peak align by magnify" or empty. Finished,
// Continue and the close box.
class MQWAlignReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    MQWAlignReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                         QString referenceCurveName, QString processName);

    QString processName;
};
