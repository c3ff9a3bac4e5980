#include "labels/textlabelwindow.h"

TextLabelWindow::TextLabelWindow(VorlixWorkbench* vorlix)
    : AnalyzeWindow(vorlix, QStringLiteral("Editable Text"), nullptr, OwnFrame)
{
}
