#include "calibration/fouryuananalysiswindow.h"

FourYuanAnalysisWindow::FourYuanAnalysisWindow(VorlixWorkbench* vorlix)
    : AnalyzeWindow(vorlix, QStringLiteral("Four Yuan Analysis Window"), "setFourYuanAnalysisWindow_toNULL", OwnFrame)
{
}
