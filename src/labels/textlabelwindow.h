#pragma once

#include "analysis/analyzewindow.h"

// Editor of a new text label; not registered anywhere. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class TextLabelWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit TextLabelWindow(VorlixWorkbench* vorlix);
};
