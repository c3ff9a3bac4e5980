// The small hand-overs that the open action and the curve text writer call:
// tooltips, the SRP flags, and the way into the workbook, small-format
// readers and the auto-process helper.

#include "app/vorlixworkbench.h"

#include "app/ui_vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "files/curvetags.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

// --- Curve store: style, markers, groups ---

void VorlixWorkbench::setGraphTooltip(QCPGraph* graph, QString tooltip)
{
    if (graph)
        ui->customPlot->setToolTipOf(graph, tooltip);
}

QString VorlixWorkbench::getGraphTooltip(QCPGraph* graph)
{
    return ui->customPlot->toolTipOf(graph);
}

// --- SRP files ---

void VorlixWorkbench::set_isSrpFile(bool value)
{
    isSrpFile = value;
}

void VorlixWorkbench::set_srpScreenShotWidth(int width)
{
    srpScreenShotWidth = width;
}

void VorlixWorkbench::set_srpScreenShotHeight(int height)
{
    srpScreenShotHeight = height;
}

// --- Readers and dialogs of other subsystems ---

void VorlixWorkbench::openXlsxFile(QString xlsxFilePath)
{
    importXlsxWorkbook(xlsxFilePath);
}

bool VorlixWorkbench::loadAutoProcessFile(QString path)
{
    SAutoProcesser* helper = on_actionAuto_Process_Helper_2_triggered();
    if (helper)
        helper->Load_ButtonClicked(path);
    return helper;
}

void VorlixWorkbench::readColorStyleFile(QStringList lines)
{
    applyColorStyleLines(lines);
}

void VorlixWorkbench::readSpectrumFile(QFileInfo fileInfo, QStringList lines, bool decrypted)
{
    openSpectrumLines(fileInfo, lines, decrypted);
}

void VorlixWorkbench::readPeakListFile(QStringList lines)
{
    openPeakListLines(lines);
}

