#pragma once

#include "analysis/analyzewindow.h"

// VCSEL Al depth calibration. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class VcselAlDepthCalibrationAnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit VcselAlDepthCalibrationAnalysisWindow(AnalysisHost* host);
};
