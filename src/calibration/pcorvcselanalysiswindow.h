#pragma once

#include "analysis/analyzewindow.h"

// VCSEL correction. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class PcorVcselAnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit PcorVcselAnalysisWindow(AnalysisHost* host);
};
