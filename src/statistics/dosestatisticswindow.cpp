#include "statistics/dosestatisticswindow.h"

DoseStatisticsWindow::DoseStatisticsWindow(VorlixWorkbench* vorlix)
    : AnalyzeWindow(vorlix, QStringLiteral("Dose Statistics"), nullptr, OwnFrame)
{
}
