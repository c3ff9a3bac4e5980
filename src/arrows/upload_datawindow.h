#pragma once

#include "analysis/analyzewindow.h"

// The data upload window. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class Upload_DataWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit Upload_DataWindow(VorlixWorkbench* vorlix);
};
