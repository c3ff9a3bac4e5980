#include "calibration/vcselaldepthcalibrationanalysiswindow.h"

VcselAlDepthCalibrationAnalysisWindow::VcselAlDepthCalibrationAnalysisWindow(VorlixWorkbench* vorlix)
    : AnalyzeWindow(vorlix, QStringLiteral("Vcsel Al Depth Calibration Analysis Window"), "setVcselAlDepthCalibrationAnalysisWindow_toNULL", ScrollFrame)
{
}
