#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"

AdjustElementConcentration_xAxis_AnalysisWindow::AdjustElementConcentration_xAxis_AnalysisWindow(
    AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Adjust Element Concentration xAxis Analysis Window"),
                    "setAdjustElementConcentration_xAxis_AnalysisWindow_toNULL", ScrollFrame)
{
}
