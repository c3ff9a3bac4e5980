#pragma once

#include "rework/plainreworkwindow.h"

// (least form) The rework window of the API a.u. align step: it takes the
// step id to find the step's Y-axis items. Finished, Continue and the close box.
class APIAUAlignReworkWindow : public PlainReworkWindow
{
    Q_OBJECT
public:
    APIAUAlignReworkWindow(VorlixWorkbench* vorlix, QString reworkCurveName,
                           QString referenceCurveName);

    void setActionId(int actionId) { m_actionId = actionId; }
    int getActionId() const { return m_actionId; }

private:
    int m_actionId = -1;
};
