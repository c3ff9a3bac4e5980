#include "calibration/vcselaldepthcalibrationanalysiswindow.h"

#include <QJsonArray>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/layouthelpers.h"
#include "analysis/settingswindowsupport.h"
#include "analysis/toolwindowplacer.h"
#include "calibration/calibrationwindowsupport.h"
#include "calibration/vcselaldepthcalibrationinputwidget.h"

namespace {
const QString depthWindowType = QStringLiteral("Vcsel Al Depth Calibration Analysis Window");
}

VcselAlDepthCalibrationAnalysisWindow::VcselAlDepthCalibrationAnalysisWindow(AnalysisHost* host)
    : AnalyzeWindow(host, depthWindowType, ForgottenOnClose,
                    ScrollFrame)
{
    createUI();
}

void VcselAlDepthCalibrationAnalysisWindow::createUI()
{
    AnalyzeWindow::createUI();
    if (inputListLayout)
        return;
    auto* layout = new QVBoxLayout();
    layout->addStretch();
    inputListLayout = new QVBoxLayout();
    layout->addLayout(inputListLayout);
    addInputButton = new QPushButton(QStringLiteral("+"), this);
    calculateButton = new QPushButton(QStringLiteral("Calculate"), this);
    saveButton = new QPushButton(QStringLiteral("Save"), this);
    layout->addWidget(addInputButton);
    layout->addWidget(calculateButton);
    layout->addWidget(saveButton);
    setLayout(layout);

    scrollArea = qobject_cast<QScrollArea*>(frame());
    setUpScrollFrame(800, 400);

    connect(addInputButton, &QPushButton::clicked, this,
            &VcselAlDepthCalibrationAnalysisWindow::addInputButtonClicked);
    connect(calculateButton, &QPushButton::clicked, this,
            &VcselAlDepthCalibrationAnalysisWindow::calculateButtonClicked);
    connect(saveButton, &QPushButton::clicked, this,
            &VcselAlDepthCalibrationAnalysisWindow::saveButtonClicked);
}

QList<VcselAlDepthCalibrationInputWidget*>
VcselAlDepthCalibrationAnalysisWindow::inputWidgets() const
{
    return widgetsOfLayout<VcselAlDepthCalibrationInputWidget>(inputListLayout);
}

VcselAlDepthCalibrationInputWidget* VcselAlDepthCalibrationAnalysisWindow::addInputButtonClicked()
{
    auto* block = new VcselAlDepthCalibrationInputWidget(this, host());
    inputListLayout->addWidget(block);
    // Shown now, not on the next turn of the event loop, so the width counts it.
    block->show();
    ToolWindowPlacer::fitContent(this);
    return block;
}

void VcselAlDepthCalibrationAnalysisWindow::calculateButtonClicked()
{
    const CalibrationWindowSupport::OneRedraw redraw(host());
    const CalibrationWindowSupport::MovedCurvesInView axes(host());
    for (VcselAlDepthCalibrationInputWidget* block : inputWidgets())
        block->calculate();
    axes.bringIntoView();
}

void VcselAlDepthCalibrationAnalysisWindow::renewBoundariesInput_byMouseDragging()
{
    for (VcselAlDepthCalibrationInputWidget* block : inputWidgets())
        block->renewBoundariesInput_byMouseDragging();
}

void VcselAlDepthCalibrationAnalysisWindow::saveButtonClicked()
{
    SettingsWindowSupport::askAndSaveSettings(host(), openedForAutoProcess, toJsonObject());
}

void VcselAlDepthCalibrationAnalysisWindow::saveAnalysisWindowData_byFileName(QString fileName)
{
    SettingsWindowSupport::writeSettings(host(), fileName, toJsonObject());
}

QJsonObject VcselAlDepthCalibrationAnalysisWindow::getParameters() const
{
    return SettingsWindowSupport::rowListSettings(
        inputWidgets(),
        [](VcselAlDepthCalibrationInputWidget* block) { return block->getParameters(); });
}

QJsonObject VcselAlDepthCalibrationAnalysisWindow::toJsonObject() const
{
    QJsonObject object = getParameters();
    object.insert(QStringLiteral("type"), depthWindowType);
    return object;
}

void VcselAlDepthCalibrationAnalysisWindow::loadJsonObject(QJsonObject analysisWindowObject)
{
    AnalyzeWindow::loadJsonObject(analysisWindowObject);
    // A settings file brings at most 1000 rows, its blocks and their rows together.
    const SettingsWindowSupport::RestoredRows restored(this, analysisWindowObject, 1000);
    for (const QJsonValue& block : restored.rows())
        addInputButtonClicked()->loadJsonObject(block.toObject());
}

void VcselAlDepthCalibrationAnalysisWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    SettingsWindowSupport::autoSaveSettings(
        host(), QStringLiteral("AutoSaved_VcselAlDepthCalibrationAnalysisWindow.json"),
        toJsonObject());
    for (VcselAlDepthCalibrationInputWidget* block : inputWidgets())
        block->close();
}
