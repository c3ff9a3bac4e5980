/*
 * The window keeps a column of blocks and passes Calculate and the dragging of boundary lines on
 * to each of them. It looks the blocks up in the row layout at every action, so a block that has
 * left the layout is no longer reached. Making rows, saving and restoring run through the base
 * class, for which newRow() supplies the block type.
 */
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/layouthelpers.h"
#include "analysis/oneredraw.h"
#include "calibration/calibrationwindowsupport.h"
#include "calibration/vcselaldepthcalibrationinputwidget.h"

namespace {
const QString depthWindowType = QStringLiteral("Vcsel Al Depth Calibration Analysis Window");
}

VcselAlDepthCalibrationAnalysisWindow::VcselAlDepthCalibrationAnalysisWindow(AnalysisHost* host)
    : SettingsRowListWindow(host, depthWindowType,
                            QStringLiteral("AutoSaved_VcselAlDepthCalibrationAnalysisWindow.json"))
{
    // This virtual call runs this class's createUI(), because the base part is already built by
    // now.
    createUI();
}

void VcselAlDepthCalibrationAnalysisWindow::createUI()
{
    AnalyzeWindow::createUI();
    // The row layout doubles as the mark that the widgets exist: a second call stops here instead
    // of building another layout and other buttons.
    if (inputListLayout)
        return;
    auto* layout = new QVBoxLayout();
    layout->addStretch();
    inputListLayout = rowLayout();
    layout->addLayout(inputListLayout);
    addInputButton = addButton();
    calculateButton = new QPushButton(QStringLiteral("Calculate"), this);
    saveButton = SettingsRowListWindow::saveButton();
    layout->addWidget(addInputButton);
    layout->addWidget(calculateButton);
    layout->addWidget(saveButton);
    setLayout(layout);

    // The cast gives null if the frame is not a scroll area.
    scrollArea = qobject_cast<QScrollArea*>(frame());
    setUpScrollFrame(800, 400);

    connect(calculateButton, &QPushButton::clicked, this,
            &VcselAlDepthCalibrationAnalysisWindow::calculateButtonClicked);
}

QList<VcselAlDepthCalibrationInputWidget*>
VcselAlDepthCalibrationAnalysisWindow::inputWidgets() const
{
    return widgetsOfLayout<VcselAlDepthCalibrationInputWidget>(inputListLayout);
}

SettingsRow* VcselAlDepthCalibrationAnalysisWindow::newRow()
{
    return new VcselAlDepthCalibrationInputWidget(this, host());
}

VcselAlDepthCalibrationInputWidget* VcselAlDepthCalibrationAnalysisWindow::addInputButtonClicked()
{
    // The cast relies on newRow() making this block type; change both together.
    return static_cast<VcselAlDepthCalibrationInputWidget*>(addRow());
}

void VcselAlDepthCalibrationAnalysisWindow::calculateButtonClicked()
{
    const OneRedraw redraw(host());
    // Made before the first block moves a curve and asked to act after the last one has. It is
    // declared after the redraw object, so it is also destroyed before it.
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
    saveWindowSettings();
}

void VcselAlDepthCalibrationAnalysisWindow::saveAnalysisWindowData_byFileName(QString fileName)
{
    writeWindowSettings(fileName);
}

QJsonObject VcselAlDepthCalibrationAnalysisWindow::getParameters() const
{
    return rowListSettings();
}

QJsonObject VcselAlDepthCalibrationAnalysisWindow::toJsonObject() const
{
    return windowSettings();
}

void VcselAlDepthCalibrationAnalysisWindow::loadJsonObject(QJsonObject analysisWindowObject)
{
    restoreRows(analysisWindowObject);
}
