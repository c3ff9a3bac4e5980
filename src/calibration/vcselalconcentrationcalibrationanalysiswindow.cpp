#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"

VcselAlConcentrationCalibrationAnalysisWindow::VcselAlConcentrationCalibrationAnalysisWindow(
    AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Vcsel Al Concentration Calibration Analysis Window"),
                    "setVcselAlConcentrationCalibrationAnalysisWindow_toNULL", ScrollFrame)
{
}
