#include "quantification/rsfquantificationcalibrationanalysiswindow.h"

RSFQuantificationCalibrationAnalysisWindow::RSFQuantificationCalibrationAnalysisWindow(VorlixWorkbench* vorlix)
    : AnalyzeWindow(vorlix, QStringLiteral("RSF Quantification Calibration Analysis Window"), "setRSFQuantificationCalibrationAnalysisWindow_toNULL", ScrollFrame)
{
}
