#pragma once

#include "analysis/analyzewindow.h"

class SlopeLabel;
// Decay-length marker window; a null label means a new label. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class SlopeLabelWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit SlopeLabelWindow(VorlixWorkbench* vorlix, SlopeLabel* label = nullptr);

    SlopeLabel* label() const { return m_label; }

private:
    SlopeLabel* m_label = nullptr;
};
