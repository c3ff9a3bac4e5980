#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"

VcselAlConcentrationCalibrationAnalysisWindow::VcselAlConcentrationCalibrationAnalysisWindow(VorlixWorkbench* vorlix)
    : AnalyzeWindow(vorlix, QStringLiteral("Vcsel Al Concentration Calibration Analysis Window"), "setVcselAlConcentrationCalibrationAnalysisWindow_toNULL", ScrollFrame)
{
}
