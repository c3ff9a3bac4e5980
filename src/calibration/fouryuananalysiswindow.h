#pragma once

#include "analysis/analyzewindow.h"

// Four-element depth calibration. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class FourYuanAnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit FourYuanAnalysisWindow(AnalysisHost* host);
};
