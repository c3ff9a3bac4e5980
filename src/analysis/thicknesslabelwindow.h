#pragma once

#include "analysis/analyzewindow.h"

class ThicknessLabel;
// Thickness marker window; a null label means a new label. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class ThicknessLabelWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit ThicknessLabelWindow(VorlixWorkbench* vorlix, ThicknessLabel* label = nullptr);

    ThicknessLabel* label() const { return m_label; }

private:
    ThicknessLabel* m_label = nullptr;
};
