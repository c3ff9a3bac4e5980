// The open action's slots, the curve text writer's and the small text
// formats', forwarded to the main window's FileOpening; the small
// hand-overs to other readers and the SRP flags.
#include "app/vorlixworkbench.h"

#include <QDropEvent>

#include "app/ui_vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "files/curvetags.h"
#include "files/fileopening.h"
#include "platform/texthelpers.h"
#include "plot/tessalineplot.h"

// --- The open action ---

void VorlixWorkbench::on_actionOpen_triggered()
{
    m_opening->openChosenFiles();
}

// Also the way in for openFile, so single files and lists take the same path through FileOpening.
void VorlixWorkbench::openPaths(const QStringList& paths)
{
    m_opening->openPaths(paths);
}

void VorlixWorkbench::set_readFileName(QString fileName)
{
    readFileName = fileName;
}

QString VorlixWorkbench::getLastOpenedAutoProcessorPath()
{
    return lastOpenAutoProcessorPath;
}

QString VorlixWorkbench::reservePathOnly(QString fileName)
{
    return folderPartOfPath(fileName);
}

QString VorlixWorkbench::format_strline(QString lineString)
{
    return keyValueLine(lineString);
}

bool VorlixWorkbench::isPreservedUndoFile(QString fileName)
{
    return CurveTags::isPreservedUndoFile(fileName);
}

// Only asks FileOpening for the label; the stored readFileName plays no part here.
QString VorlixWorkbench::openedFileLabel(QString fileName)
{
    return m_opening->openedFileLabel(fileName);
}

void VorlixWorkbench::openFile(QString fileName)
{
    // saveInfo runs before the file is read, so it sees the window without the new curves. Callers
    // that go straight to openPaths skip this step.
    saveInfo();
    openPaths({fileName});
}

QStringList VorlixWorkbench::getOpenFileNames(QString title, QString defaultPath,
                                              QString fileFormat)
{
    return m_opening->askOpenPaths(title, defaultPath, fileFormat);
}

// Counts for the cCustomer role only; for other roles openTimes stays where it is.
void VorlixWorkbench::update_on_actionOpenTimes()
{
    if (userCharacter == cCustomer)
        ++openTimes;
}

// The counter goes back to 0 only when this is called while the legend holds no curves. Emptying
// the chart does not reset it by itself.
void VorlixWorkbench::checkWhetherOpenTimesNeedToBeReset()
{
    if (getLegendCurveCount() == 0)
        openTimes = 0;
}

// --- Dropped files ---

void VorlixWorkbench::dropEvent(QDropEvent* event)
{
    // The mime data belongs to the drag and lives no longer than this event, so whatever is needed
    // later has to be copied out during the call.
    m_opening->drop(event->mimeData());
}

void VorlixWorkbench::openDroppedPaths(QStringList paths)
{
    m_opening->openDroppedPaths(paths);
}

// --- The curve text writer ---

QString VorlixWorkbench::dataSave_toTxt(QString fileName, QList<QCPGraph*> graphs)
{
    return m_opening->saveCurveText(fileName, graphs);
}

// The two flags are neighbouring bools, so swapping them at a call would compile without a warning
// and ask for a different table.
QByteArray VorlixWorkbench::curveTableBytes(QList<QCPGraph*> graphs, bool olderEncryptedForm,
                                            bool withMarkerState)
{
    return m_opening->curveTableBytes(graphs, olderEncryptedForm, withMarkerState);
}

// --- Tooltips and SRP flags ---

void VorlixWorkbench::setGraphTooltip(QCPGraph* graph, QString tooltip)
{
    // A null graph is ignored, so callers may pass on the result of a failed lookup.
    if (graph)
        ui->customPlot->setToolTipOf(graph, tooltip);
}

QString VorlixWorkbench::getGraphTooltip(QCPGraph* graph)
{
    return ui->customPlot->toolTipOf(graph);
}

// This and the two size setters below just store values; they are independent, and setting one
// changes neither of the others.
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

// --- Readers of other formats and the small text formats ---

void VorlixWorkbench::openXlsxFile(QString xlsxFilePath)
{
    // Handled by the window's own importer, unlike the other readers in this group, which go
    // through m_opening.
    importXlsxWorkbook(xlsxFilePath);
}

void VorlixWorkbench::applyColorStyleLines(QStringList lines)
{
    m_opening->applyColorStyleLines(lines);
}

void VorlixWorkbench::openSpectrumLines(QFileInfo fileInfo, QStringList lines, bool decrypted)
{
    m_opening->openSpectrumLines(fileInfo, lines, decrypted);
}

void VorlixWorkbench::openPeakListLines(QStringList lines)
{
    m_opening->openPeakListLines(lines);
}
