#include "calibration/fouryuananalysiswindow.h"

FourYuanAnalysisWindow::FourYuanAnalysisWindow(AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Four Yuan Analysis Window"),
                    "setFourYuanAnalysisWindow_toNULL", OwnFrame)
{
}
