#pragma once

#include "analysis/togglewindow.h"

// The "File Element List" window: one toggle per curve for the curves' visibility.
// It shows itself when it is built.
class ShowHideWindow : public ToggleWindow
{
    Q_OBJECT
public:
    ShowHideWindow(VorlixWorkbench* vorlix, OffsetCurveManager* manager);
};
