/*
 * Supplies what a generic settings-row window lacks: its row type, the button arrangement and the
 * passes that reach all rows. Focus on a boundary input arrives from a row and is handed to every
 * row, so that one shows its lines while the others hide theirs. A drag goes the other way, from
 * the lines into the inputs. Settings are left to the base class.
 */
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/layouthelpers.h"
#include "analysis/analysishost.h"
#include "quantification/rsfquantificationcalibrationinputwidget.h"

const QString RSFQuantificationCalibrationAnalysisWindow::windowTitleText =
    QStringLiteral("RSF Quantification Calibration Analysis Window");
const QString RSFQuantificationCalibrationAnalysisWindow::autoSavedFileName =
    QStringLiteral("AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json");

RSFQuantificationCalibrationAnalysisWindow::RSFQuantificationCalibrationAnalysisWindow(
    AnalysisHost* host)
    : SettingsRowListWindow(host, windowTitleText,
                            autoSavedFileName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    AnalyzeWindow::createUI();
    createUI();
}

void RSFQuantificationCalibrationAnalysisWindow::createUI()
{
    // A second call would put another layout on a widget that already has one and add the buttons
    // again.
    if (m_built)
        return;
    m_built = true;
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(rowLayout());
    layout->addWidget(addButton());
    layout->addWidget(saveButton());
    setUpScrollFrame(620, 250);
}

QList<RSFQuantificationCalibrationInputWidget*>
RSFQuantificationCalibrationAnalysisWindow::rows() const
{
    return widgetsOfLayout<RSFQuantificationCalibrationInputWidget>(rowLayout());
}

SettingsRow* RSFQuantificationCalibrationAnalysisWindow::newRow()
{
    return new RSFQuantificationCalibrationInputWidget(this, host());
}

RSFQuantificationCalibrationInputWidget*
RSFQuantificationCalibrationAnalysisWindow::addInputButtonClicked()
{
    // The unchecked cast relies on addRow returning what newRow made, so both must change together
    // if the row type does.
    return static_cast<RSFQuantificationCalibrationInputWidget*>(addRow());
}

void RSFQuantificationCalibrationAnalysisWindow::showCorrespondingBoundariesHideOthers(
    SLineEdit* focused)
{
    // Each row compares the pointer with its own inputs, so the owner needs no lookup. The replot
    // waits until all rows have switched.
    for (RSFQuantificationCalibrationInputWidget* row : rows())
        row->showBoundaries(focused);
    replot();
}

void RSFQuantificationCalibrationAnalysisWindow::renewBoundariesInput_byMouseDragging()
{
    for (RSFQuantificationCalibrationInputWidget* row : rows())
        row->renewBoundaries_byDragging();
}

// --- Settings ---

QJsonObject RSFQuantificationCalibrationAnalysisWindow::getParameters() const
{
    return rowListSettings();
}

QJsonObject RSFQuantificationCalibrationAnalysisWindow::toJsonObject() const
{
    return windowSettings();
}

void RSFQuantificationCalibrationAnalysisWindow::loadJsonObject(QJsonObject analysisWindowObject)
{
    restoreRows(analysisWindowObject);
}

QString
RSFQuantificationCalibrationAnalysisWindow::saveAnalysisWindowData_byFileName(QString fileName)
{
    return writeWindowSettings(fileName);
}

void RSFQuantificationCalibrationAnalysisWindow::saveButtonClicked()
{
    saveWindowSettings();
}

void RSFQuantificationCalibrationAnalysisWindow::closeRows()
{
    // This removes chart lines only; the row widgets stay.
    for (RSFQuantificationCalibrationInputWidget* row : rows())
        row->closeRow();
}
