#include "calibration/tof_sims_analysiswindow.h"

TOF_SIMS_AnalysisWindow::TOF_SIMS_AnalysisWindow(AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("TOF-SIMS Analysis Window"), nullptr, OwnFrame)
{
}

void TOF_SIMS_AnalysisWindow::mergeAnotherTOF_SIMS_AnslysisWindow(TOF_SIMS_AnalysisWindow* other)
{
    if (other && other != this)
        mergedWindows.append(other);
}

void TOF_SIMS_AnalysisWindow::windowClosing()
{
    emit closeSignal(this);
}
