#include "calibration/pcorvcselanalysiswindow.h"

PcorVcselAnalysisWindow::PcorVcselAnalysisWindow(VorlixWorkbench* vorlix)
    : AnalyzeWindow(vorlix, QStringLiteral("Pcor Vcsel Analysis Window"), "setPcorVcselAnalysisWindow_toNULL", ScrollFrame)
{
}
