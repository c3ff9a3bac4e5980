#pragma once

#include "analysis/analyzewindow.h"

#include <QList>

class QCPGraph;

// Range statistics of the given curves. Placeholder until its subsystem lands: it opens, carries its title, takes its settings object and tells the main window when it closes.
class RangeAnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit RangeAnalysisWindow(VorlixWorkbench* vorlix, QList<QCPGraph*> curves);

    QList<QCPGraph*> curves() const { return m_curves; }

private:
    QList<QCPGraph*> m_curves;
};
