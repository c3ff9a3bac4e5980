#include "calibration/vcselaldepthcalibrationanalysiswindow.h"

VcselAlDepthCalibrationAnalysisWindow::VcselAlDepthCalibrationAnalysisWindow(AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Vcsel Al Depth Calibration Analysis Window"),
                    "setVcselAlDepthCalibrationAnalysisWindow_toNULL", ScrollFrame)
{
}
