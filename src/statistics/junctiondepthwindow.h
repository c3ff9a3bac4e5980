#pragma once

#include "analysis/analyzewindow.h"

class JunctionDepthLabel;
// Junction depth marker window; a null label means a new label. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class JunctionDepthWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit JunctionDepthWindow(VorlixWorkbench* vorlix, JunctionDepthLabel* label = nullptr);

    JunctionDepthLabel* label() const { return m_label; }

private:
    JunctionDepthLabel* m_label = nullptr;
};
