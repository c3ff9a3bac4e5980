#pragma once

#include "analysis/analyzewindow.h"

// Concentration adjustment along y. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class AdjustElementConcentration_yAxis_AnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit AdjustElementConcentration_yAxis_AnalysisWindow(AnalysisHost* host);
};
