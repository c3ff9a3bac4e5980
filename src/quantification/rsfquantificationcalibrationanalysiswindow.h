#pragma once

#include "analysis/analyzewindow.h"

// RSF quantification calibration. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class RSFQuantificationCalibrationAnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit RSFQuantificationCalibrationAnalysisWindow(AnalysisHost* host);
};
