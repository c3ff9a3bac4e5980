#include "calibration/pcorvcselanalysiswindow.h"

PcorVcselAnalysisWindow::PcorVcselAnalysisWindow(AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Pcor Vcsel Analysis Window"),
                    "setPcorVcselAnalysisWindow_toNULL", ScrollFrame)
{
}
