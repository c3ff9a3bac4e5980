#include "arrows/upload_datawindow.h"

Upload_DataWindow::Upload_DataWindow(VorlixWorkbench* vorlix)
    : AnalyzeWindow(vorlix, QStringLiteral("Upload Data"), "setUpload_DataWindow_toNULL", OwnFrame)
{
}
