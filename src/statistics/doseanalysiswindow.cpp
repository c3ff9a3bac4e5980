#include "statistics/doseanalysiswindow.h"

DoseAnalysisWindow::DoseAnalysisWindow(VorlixWorkbench* vorlix, QList<QCPGraph*> curves)
    : AnalyzeWindow(vorlix, QStringLiteral("Dose Label"), "setDoseAnalysisWindow_toNULL", OwnFrame),
      m_curves(std::move(curves))
{
}
