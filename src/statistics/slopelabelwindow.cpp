#include "statistics/slopelabelwindow.h"

SlopeLabelWindow::SlopeLabelWindow(VorlixWorkbench* vorlix, SlopeLabel* label)
    : AnalyzeWindow(vorlix, QStringLiteral("Decay Length"), "setSlopeLabelWindow_toNULL", OwnFrame),
      m_label(label)
{
}
