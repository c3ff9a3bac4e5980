/*
 * Builds the calibration window around a column of input rows and passes each window-wide action
 * on to them. Calculate runs in two phases: the rows check their inputs and queue work in one
 * shared batch, which then runs as a whole before the chart is redrawn. Focus and drag events take
 * the same path through inputWidgets(), which reads the rows from the layout, so the layout is the
 * one record of which rows exist. Settings go through the base class's row list.
 */
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/layouthelpers.h"
#include "analysis/oneredraw.h"
#include "calibration/calibrationwindowsupport.h"
#include "calibration/resultbatch.h"
#include "calibration/vcselalconcentrationcalibrationinputwidget.h"
#include "platform/debugchannel.h"

namespace {
const QString concentrationWindowType =
    QStringLiteral("Vcsel Al Concentration Calibration Analysis Window");
}

VcselAlConcentrationCalibrationAnalysisWindow::VcselAlConcentrationCalibrationAnalysisWindow(
    AnalysisHost* host)
    : SettingsRowListWindow(host, concentrationWindowType,
                            QStringLiteral(
                                "AutoSaved_VcselAlConcentrationCalibrationAnalysisWindow.json"))
{
    // Called from a constructor, the virtual call reaches this class's createUI() and no further
    // override.
    createUI();
}

void VcselAlConcentrationCalibrationAnalysisWindow::createUI()
{
    AnalyzeWindow::createUI();
    // A second call stops here: the rows, buttons and connections of the first would otherwise be
    // made twice.
    if (inputListLayout)
        return;
    auto* layout = new QVBoxLayout();
    // The stretch comes first, so spare height gathers above the rows and the buttons stay at the
    // bottom.
    layout->addStretch();
    auto* block = new QVBoxLayout();
    inputListLayout = rowLayout();
    block->addLayout(inputListLayout);
    addInputButton = addButton();
    block->addWidget(addInputButton);
    layout->addLayout(block);
    calculateButton = new QPushButton(QStringLiteral("Calculate"), this);
    saveButton = SettingsRowListWindow::saveButton();
    layout->addWidget(calculateButton);
    layout->addWidget(saveButton);
    setLayout(layout);

    scrollArea = qobject_cast<QScrollArea*>(frame());
    setUpScrollFrame(800, 250);

    connect(calculateButton, &QPushButton::clicked, this,
            &VcselAlConcentrationCalibrationAnalysisWindow::calculateButtonClicked);
}

QList<VcselAlConcentrationCalibrationInputWidget*>
VcselAlConcentrationCalibrationAnalysisWindow::inputWidgets() const
{
    return widgetsOfLayout<VcselAlConcentrationCalibrationInputWidget>(inputListLayout);
}

SettingsRow* VcselAlConcentrationCalibrationAnalysisWindow::newRow()
{
    return new VcselAlConcentrationCalibrationInputWidget(this, host());
}

VcselAlConcentrationCalibrationInputWidget*
VcselAlConcentrationCalibrationAnalysisWindow::addInputButtonClicked()
{
    return static_cast<VcselAlConcentrationCalibrationInputWidget*>(addRow());
}

void VcselAlConcentrationCalibrationAnalysisWindow::showCorrespondingRef1BoundariesHideOthers(
    SLineEdit* focusedBoundaryLineEdit)
{
    qCDebug(lcTrace) << "void VcselAlConcentrationCalibrationAnalysisWindow::"
                        "showCorrespondingRef1BoundariesHideOthers(SLineEdit*) START";
    qCDebug(lcTrace) << "inputListLayout->count(): " << inputListLayout->count();
    // Every row is visited, so an edit that belongs to none of them hides all boundary lines. The
    // chart is replotted once, after the last row has changed.
    for (VcselAlConcentrationCalibrationInputWidget* row : inputWidgets()) {
        if (row->isBoundaryEdit(focusedBoundaryLineEdit))
            row->showRef1Boundaries();
        else
            row->hideRef1Boundaries();
    }
    replot();
    qCDebug(lcTrace) << "void VcselAlConcentrationCalibrationAnalysisWindow::"
                        "showCorrespondingRef1BoundariesHideOthers(SLineEdit*) END";
}

void VcselAlConcentrationCalibrationAnalysisWindow::renewBoundariesInput_byMouseDragging()
{
    for (VcselAlConcentrationCalibrationInputWidget* row : inputWidgets())
        row->renewBoundariesInput_byMouseDragging();
}

void VcselAlConcentrationCalibrationAnalysisWindow::calculateButtonClicked()
{
    // Locals are destroyed in reverse order, so this one outlasts both the axes helper and the
    // batch and spans all the work below.
    const OneRedraw redraw(host());
    const CalibrationWindowSupport::MovedCurvesInView axes(host());
    // A row with a missing curve says so; the next row still runs.
    ResultBatch batch;
    // Rows only queue here. Of three rows whose second lacks a curve, two reach the batch.
    for (VcselAlConcentrationCalibrationInputWidget* row : inputWidgets())
        row->calculate(batch);
    batch.run();
    if (host())
        host()->chartItems().redraw();
    // Asked after the run, when the result curves have received their points.
    axes.bringIntoView();
}

void VcselAlConcentrationCalibrationAnalysisWindow::saveButtonClicked()
{
    saveWindowSettings();
}

void VcselAlConcentrationCalibrationAnalysisWindow::saveAnalysisWindowData_byFileName(
    QString fileName)
{
    writeWindowSettings(fileName);
}

QJsonObject VcselAlConcentrationCalibrationAnalysisWindow::getParameters() const
{
    return rowListSettings();
}

QJsonObject VcselAlConcentrationCalibrationAnalysisWindow::toJsonObject() const
{
    return windowSettings();
}

void VcselAlConcentrationCalibrationAnalysisWindow::loadJsonObject(QJsonObject analysisWindowObject)
{
    restoreRows(analysisWindowObject);
}
