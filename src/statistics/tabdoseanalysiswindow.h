#pragma once

#include "analysis/analyzewindow.h"

class QTabWidget;

// The window that holds the dose tabs. Placeholder until its subsystem
// lands: it shows its tabs and goes below the main window's dialogs for them.
class TabDoseAnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit TabDoseAnalysisWindow(VorlixWorkbench* vorlix);

    void addTab(AnalyzeWindow* tab, QString title);
    int tabCount() const;

private:
    QTabWidget* m_tabs = nullptr;
};
