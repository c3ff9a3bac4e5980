#include "quantification/rsfquantificationcalibrationanalysiswindow.h"

RSFQuantificationCalibrationAnalysisWindow::RSFQuantificationCalibrationAnalysisWindow(
    AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("RSF Quantification Calibration Analysis Window"),
                    "setRSFQuantificationCalibrationAnalysisWindow_toNULL", ScrollFrame)
{
}
