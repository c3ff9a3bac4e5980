#pragma once

#include "analysis/analyzewindow.h"

#include <QList>

class QCPGraph;

// Dose analysis of the given curves. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class DoseAnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit DoseAnalysisWindow(VorlixWorkbench* vorlix, QList<QCPGraph*> curves);

    QList<QCPGraph*> curves() const { return m_curves; }
    // The window's own auxiliary graphs on the main chart.
    QList<QCPGraph*> garbageGraphList;

private:
    QList<QCPGraph*> m_curves;
};
