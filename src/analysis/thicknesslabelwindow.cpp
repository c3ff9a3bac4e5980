#include "analysis/thicknesslabelwindow.h"

ThicknessLabelWindow::ThicknessLabelWindow(VorlixWorkbench* vorlix, ThicknessLabel* label)
    : AnalyzeWindow(vorlix, QStringLiteral("Thickness Marker"), "setThicknessLabelWindow_toNULL", OwnFrame),
      m_label(label)
{
}
