#include "statistics/rangeanalysiswindow.h"

RangeAnalysisWindow::RangeAnalysisWindow(VorlixWorkbench* vorlix, QList<QCPGraph*> curves)
    : AnalyzeWindow(vorlix, QStringLiteral("Data Analysis"), "setRangeAnalysisWindow_toNULL", OwnFrame),
      m_curves(std::move(curves))
{
}
