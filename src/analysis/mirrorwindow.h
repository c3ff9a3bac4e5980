#pragma once

#include "analysis/togglewindow.h"

// The "Mirror Element List" window: one toggle per curve for the curves' mirror state.
// It shows itself when it is built.
class MirrorWindow : public ToggleWindow
{
    Q_OBJECT
public:
    MirrorWindow(VorlixWorkbench* vorlix, OffsetCurveManager* manager);
};
