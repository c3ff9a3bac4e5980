#include "calibration/pcorvcselanalysiswindow.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/layouthelpers.h"
#include "analysis/settingswindowsupport.h"
#include "analysis/toolwindowplacer.h"
#include "calibration/calibrationwindowsupport.h"
#include "calibration/engineerinputwidget.h"
#include "calibration/inputwidget.h"
#include "calibration/pcorvcselcalculation.h"
#include "calibration/resultbatch.h"
#include "platform/usercharacter.h"
#include "quantification/slineedit.h"

namespace {
const QString pcorWindowWarning = QStringLiteral("Warning");
const QString pcorWindowType = QStringLiteral("Pcor Vcsel Analysis Window");

// Sets the text unless the edit holds it already, so that copies between
// rows stop where they started.
void setPcorTextOnce(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}
} // namespace

PcorVcselAnalysisWindow::PcorVcselAnalysisWindow(AnalysisHost* host)
    : AnalyzeWindow(host, pcorWindowType, ForgottenOnClose, ScrollFrame)
{
    scrollArea = qobject_cast<QScrollArea*>(frame());
    AnalyzeWindow::createUI();
    createUI();
}

void PcorVcselAnalysisWindow::createUI()
{
    if (inputListLayout)
        return;
    auto* layout = new QVBoxLayout();
    layout->addStretch();
    inputListLayout = new QVBoxLayout();
    layout->addLayout(inputListLayout);
    auto* addButton = new QPushButton(QStringLiteral("+"), this);
    auto* calculateButton = new QPushButton(QStringLiteral("Calculate"), this);
    auto* saveButton = new QPushButton(QStringLiteral("Save"), this);
    layout->addWidget(addButton);
    layout->addWidget(calculateButton);
    layout->addWidget(saveButton);
    setLayout(layout);

    connect(addButton, &QPushButton::clicked, this, &PcorVcselAnalysisWindow::addInputButtonClicked);
    connect(calculateButton, &QPushButton::clicked, this,
            &PcorVcselAnalysisWindow::calculateButtonClicked);
    connect(saveButton, &QPushButton::clicked, this, &PcorVcselAnalysisWindow::saveButtonClicked);

    setUpScrollFrame(800, 400);
}

QList<InputWidget*> PcorVcselAnalysisWindow::blocks() const
{
    return widgetsOfLayout<InputWidget>(inputListLayout);
}

QList<EngineerInputWidget*> PcorVcselAnalysisWindow::engineerRows() const
{
    QList<EngineerInputWidget*> rows;
    for (InputWidget* block : blocks())
        rows += block->rows();
    return rows;
}

InputWidget* PcorVcselAnalysisWindow::addInputButtonClicked()
{
    auto* block = new InputWidget(host(), this);
    inputListLayout->addWidget(block);
    // Shown now, not on the next turn of the event loop, so the size counts it.
    block->show();
    ToolWindowPlacer::fitContent(this);
    connect(block, &InputWidget::focusedLineEditSetted, this,
            &PcorVcselAnalysisWindow::setFocusedLineEdit);
    return block;
}

void PcorVcselAnalysisWindow::takeSharedInputs(EngineerInputWidget* newRow) const
{
    const QList<EngineerInputWidget*> rows = engineerRows();
    if (rows.isEmpty())
        return;
    newRow->max1LBLineEdit->setText(rows.first()->max1LBLineEdit->text());
    newRow->max1RBLineEdit->setText(rows.first()->max1RBLineEdit->text());
    for (const EngineerInputWidget* row : rows) {
        if (!row->percentageCheckBox->isChecked()) {
            newRow->percentageLineEdit->setText(row->percentageLineEdit->text());
            return;
        }
    }
}

// --- Calculate ---

void PcorVcselAnalysisWindow::calculateButtonClicked()
{
    const QList<InputWidget*> all = blocks();
    for (int i = 0; i < all.size(); ++i) {
        if (!all[i]->hasManagerParameters()) {
            if (host())
                host()->messages().tell(PcorVcselCalculation::missingManagerMessage(
                                    i, host()->home().edition() == cEngineer),
                                pcorWindowWarning);
            return;
        }
    }
    const CalibrationWindowSupport::OneRedraw redraw(host());
    const CalibrationWindowSupport::MovedCurvesInView axes(host());
    ResultBatch batch;
    for (InputWidget* block : all)
        block->calculate(batch);
    batch.run();
    if (host())
        host()->chartItems().redraw();
    axes.bringIntoView();
}

// --- Inputs shared by the rows ---

void PcorVcselAnalysisWindow::renewAll_Max1LBLineEditText(QString text)
{
    for (EngineerInputWidget* row : engineerRows())
        setPcorTextOnce(row->max1LBLineEdit, text);
}

void PcorVcselAnalysisWindow::renewAll_Max1RBLineEditText(QString text)
{
    for (EngineerInputWidget* row : engineerRows())
        setPcorTextOnce(row->max1RBLineEdit, text);
}

void PcorVcselAnalysisWindow::renewAll_PercentageLineEditText(QString text)
{
    for (EngineerInputWidget* row : engineerRows())
        if (!row->percentageCheckBox->isChecked())
            setPcorTextOnce(row->percentageLineEdit, text);
}

void PcorVcselAnalysisWindow::showCorrespondingMax1BoundariesHideOthers(SLineEdit* lineEdit)
{
    for (EngineerInputWidget* row : engineerRows()) {
        if (row->owns(lineEdit))
            row->showMax1Bounudaries();
        else
            row->hideMax1Boundaries();
    }
    replot();
}

void PcorVcselAnalysisWindow::renewBoundariesInput_byMouseDragging()
{
    for (EngineerInputWidget* row : engineerRows())
        row->renewMax1BoundariesInput_byMouseDragging();
}

void PcorVcselAnalysisWindow::setFocusedLineEdit(QLineEdit* lineEdit)
{
    focusedLineEdit = lineEdit;
}

void PcorVcselAnalysisWindow::setFocusedLineEditText(QString text)
{
    if (!focusedLineEdit)
        return;
    focusedLineEdit->setText(text);
    focusedLineEdit->setCursorPosition(0);
}

void PcorVcselAnalysisWindow::closeAllEngineerWidget()
{
    for (EngineerInputWidget* row : engineerRows())
        row->close();
}

// --- Settings ---

QJsonObject PcorVcselAnalysisWindow::getParameters() const
{
    return SettingsWindowSupport::rowListSettings(
        blocks(), [](InputWidget* block) { return block->getParameters(); });
}

QJsonObject PcorVcselAnalysisWindow::getAnalysisWindowJsonObject() const
{
    QJsonObject object = getParameters();
    object.insert(QStringLiteral("type"), pcorWindowType);
    return object;
}

void PcorVcselAnalysisWindow::loadJsonObject(QJsonObject settings)
{
    AnalyzeWindow::loadJsonObject(settings);
    // A settings file brings at most 1000 rows, its blocks and their rows together.
    const SettingsWindowSupport::RestoredRows restored(this, settings, 1000);
    for (const QJsonValue& entry : restored.rows())
        addInputButtonClicked()->loadJsonObject(entry.toObject());
}

QString PcorVcselAnalysisWindow::saveAnalysisWindowData_byFileName(QString fileName)
{
    return SettingsWindowSupport::writeSettings(host(), fileName, getAnalysisWindowJsonObject());
}

void PcorVcselAnalysisWindow::saveButtonClicked()
{
    SettingsWindowSupport::askAndSaveSettings(host(), openedForAutoProcess,
                                              getAnalysisWindowJsonObject());
}

void PcorVcselAnalysisWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    SettingsWindowSupport::autoSaveSettings(host(), autoSavedFileName(),
                                            getAnalysisWindowJsonObject());
    closeAllEngineerWidget();
}
