#pragma once

#include "analysis/analyzewindow.h"

// Dose statistics tab; it has no clearing slot, the registry guards its pointer. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class DoseStatisticsWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit DoseStatisticsWindow(VorlixWorkbench* vorlix);
};
