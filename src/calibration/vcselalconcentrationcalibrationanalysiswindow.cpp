#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/layouthelpers.h"
#include "analysis/settingswindowsupport.h"
#include "analysis/toolwindowplacer.h"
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
    : AnalyzeWindow(host, concentrationWindowType,
                    ForgottenOnClose, ScrollFrame)
{
    createUI();
}

void VcselAlConcentrationCalibrationAnalysisWindow::createUI()
{
    AnalyzeWindow::createUI();
    if (inputListLayout)
        return;
    auto* layout = new QVBoxLayout();
    layout->addStretch();
    auto* block = new QVBoxLayout();
    inputListLayout = new QVBoxLayout();
    block->addLayout(inputListLayout);
    addInputButton = new QPushButton(QStringLiteral("+"), this);
    block->addWidget(addInputButton);
    layout->addLayout(block);
    calculateButton = new QPushButton(QStringLiteral("Calculate"), this);
    saveButton = new QPushButton(QStringLiteral("Save"), this);
    layout->addWidget(calculateButton);
    layout->addWidget(saveButton);
    setLayout(layout);

    scrollArea = qobject_cast<QScrollArea*>(frame());
    setUpScrollFrame(800, 250);

    connect(addInputButton, &QPushButton::clicked, this,
            &VcselAlConcentrationCalibrationAnalysisWindow::addInputButtonClicked);
    connect(calculateButton, &QPushButton::clicked, this,
            &VcselAlConcentrationCalibrationAnalysisWindow::calculateButtonClicked);
    connect(saveButton, &QPushButton::clicked, this,
            &VcselAlConcentrationCalibrationAnalysisWindow::saveButtonClicked);
}

QList<VcselAlConcentrationCalibrationInputWidget*>
VcselAlConcentrationCalibrationAnalysisWindow::inputWidgets() const
{
    return widgetsOfLayout<VcselAlConcentrationCalibrationInputWidget>(inputListLayout);
}

VcselAlConcentrationCalibrationInputWidget*
VcselAlConcentrationCalibrationAnalysisWindow::addInputButtonClicked()
{
    auto* row = new VcselAlConcentrationCalibrationInputWidget(this, host());
    inputListLayout->addWidget(row);
    // Shown now, not on the next turn of the event loop, so the width counts it.
    row->show();
    ToolWindowPlacer::fitContent(this);
    return row;
}

void VcselAlConcentrationCalibrationAnalysisWindow::showCorrespondingRef1BoundariesHideOthers(
    SLineEdit* focusedBoundaryLineEdit)
{
    qCDebug(lcTrace) << "void VcselAlConcentrationCalibrationAnalysisWindow::"
                        "showCorrespondingRef1BoundariesHideOthers(SLineEdit*) START";
    qCDebug(lcTrace) << "inputListLayout->count(): " << inputListLayout->count();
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
    const CalibrationWindowSupport::OneRedraw redraw(host());
    const CalibrationWindowSupport::MovedCurvesInView axes(host());
    // A row with a missing curve says so; the next row still runs.
    ResultBatch batch;
    for (VcselAlConcentrationCalibrationInputWidget* row : inputWidgets())
        row->calculate(batch);
    batch.run();
    if (host())
        host()->chartItems().redraw();
    axes.bringIntoView();
}

void VcselAlConcentrationCalibrationAnalysisWindow::saveButtonClicked()
{
    SettingsWindowSupport::askAndSaveSettings(host(), openedForAutoProcess, toJsonObject());
}

void VcselAlConcentrationCalibrationAnalysisWindow::saveAnalysisWindowData_byFileName(
    QString fileName)
{
    SettingsWindowSupport::writeSettings(host(), fileName, toJsonObject());
}

QJsonObject VcselAlConcentrationCalibrationAnalysisWindow::getParameters() const
{
    return SettingsWindowSupport::rowListSettings(
        inputWidgets(),
        [](VcselAlConcentrationCalibrationInputWidget* row) { return row->getParameters(); });
}

QJsonObject VcselAlConcentrationCalibrationAnalysisWindow::toJsonObject() const
{
    QJsonObject object = getParameters();
    object.insert(QStringLiteral("type"), concentrationWindowType);
    return object;
}

void VcselAlConcentrationCalibrationAnalysisWindow::loadJsonObject(QJsonObject analysisWindowObject)
{
    AnalyzeWindow::loadJsonObject(analysisWindowObject);
    // A settings file brings at most 1000 rows.
    const SettingsWindowSupport::RestoredRows restored(this, analysisWindowObject, 1000);
    for (const QJsonValue& row : restored.rows())
        addInputButtonClicked()->loadJsonObject(row.toObject());
}

void VcselAlConcentrationCalibrationAnalysisWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    SettingsWindowSupport::autoSaveSettings(
        host(), QStringLiteral("AutoSaved_VcselAlConcentrationCalibrationAnalysisWindow.json"),
        toJsonObject());
    for (VcselAlConcentrationCalibrationInputWidget* row : inputWidgets())
        row->close();
}
