#include "statistics/junctiondepthwindow.h"

JunctionDepthWindow::JunctionDepthWindow(VorlixWorkbench* vorlix, JunctionDepthLabel* label)
    : AnalyzeWindow(vorlix, QStringLiteral("Junction Depth"), "setJunctionDepthWindow_toNULL", OwnFrame),
      m_label(label)
{
}
