#pragma once

#include <QList>
#include <QPointer>

#include "analysis/analyzewindow.h"

// The TOF-SIMS spectrum window. Placeholder until its subsystem lands: it
// opens, takes its settings object, takes over the plots of another window
// when merged, and announces its close so that the main window's list
// forgets it.
class TOF_SIMS_AnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit TOF_SIMS_AnalysisWindow(AnalysisHost* host);

    // The windows merged into this one, in merging order.
    QList<QPointer<TOF_SIMS_AnalysisWindow>> mergedWindows;

public slots:
    void mergeAnotherTOF_SIMS_AnslysisWindow(TOF_SIMS_AnalysisWindow* other);

signals:
    void closeSignal(TOF_SIMS_AnalysisWindow*);

protected:
    void windowClosing() override;
};
