#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"

AdjustElementConcentration_yAxis_AnalysisWindow::AdjustElementConcentration_yAxis_AnalysisWindow(
    AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Adjust Element Concentration yAxis Analysis Window"),
                    "setAdjustElementConcentration_yAxis_AnalysisWindow_toNULL", ScrollFrame)
{
}
