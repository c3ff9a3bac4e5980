/*
 * Runs a window of calibration blocks whose engineer rows share some of their inputs. A change of
 * a shared input arrives at a renewAll slot, which writes it into the other rows, while a new row
 * copies the shared texts from rows already there. Calculate first checks every block, then lets
 * the blocks fill one batch, runs it and redraws the chart. Blocks and rows are looked up in the
 * layouts each time, so the display order is also the order of calculation. Saving and restoring
 * are left to the base class.
 */
#include "calibration/pcorvcselanalysiswindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/layouthelpers.h"
#include "analysis/oneredraw.h"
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

// Every row of every block in display order, without lists made on the
// way: the shared inputs walk all rows on every change of one.
template <class F> void forEachPcorRow(const QVBoxLayout* blocks, F&& f)
{
    for (int b = 0; b < blocks->count(); ++b) {
        auto* block = qobject_cast<InputWidget*>(blocks->itemAt(b)->widget());
        // A layout item may be a spacer or hold another kind of widget; the cast then gives null
        // and the item is skipped.
        if (!block)
            continue;
        const QVBoxLayout* rows = block->engineerInputListLayout;
        for (int r = 0; r < rows->count(); ++r)
            if (auto* row = qobject_cast<EngineerInputWidget*>(rows->itemAt(r)->widget()))
                f(row);
    }
}

// Sets the text unless the edit holds it already, so that copies between
// rows stop where they started.
void setPcorTextOnce(QLineEdit* edit, const QString& text)
{
    // setText() also moves the cursor to the end and clears the undo history, so the edit being
    // typed in has to be left alone.
    if (edit->text() != text)
        edit->setText(text);
}
} // namespace

PcorVcselAnalysisWindow::PcorVcselAnalysisWindow(AnalysisHost* host)
    : SettingsRowListWindow(host, pcorWindowType,
                            autoSavedFileName())
{
    scrollArea = qobject_cast<QScrollArea*>(frame());
    // Called by its qualified name, because a plain createUI() here would run this class's own
    // version and leave out the base part.
    AnalyzeWindow::createUI();
    createUI();
}

void PcorVcselAnalysisWindow::createUI()
{
    // The layout pointer doubles as the mark that the window is built, so a further call adds
    // nothing twice.
    if (inputListLayout)
        return;
    auto* layout = new QVBoxLayout();
    layout->addStretch();
    inputListLayout = rowLayout();
    layout->addLayout(inputListLayout);
    auto* calculateButton = new QPushButton(QStringLiteral("Calculate"), this);
    layout->addWidget(addButton());
    layout->addWidget(calculateButton);
    layout->addWidget(saveButton());
    setLayout(layout);

    connect(calculateButton, &QPushButton::clicked, this,
            &PcorVcselAnalysisWindow::calculateButtonClicked);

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

SettingsRow* PcorVcselAnalysisWindow::newRow()
{
    // The block is only made and connected here; placing it in the window is left to the caller.
    auto* block = new InputWidget(host(), this);
    connect(block, &InputWidget::focusedLineEditSetted, this,
            &PcorVcselAnalysisWindow::setFocusedLineEdit);
    return block;
}

InputWidget* PcorVcselAnalysisWindow::addInputButtonClicked()
{
    // The unchecked cast relies on newRow() making nothing but InputWidget; a second kind of row
    // would break it.
    return static_cast<InputWidget*>(addRow());
}

// The boundaries come from the first other row, the percentage from the first other row with its
// box unchecked, and these may differ: with A checked and B unchecked, A gives the boundaries and
// B the percentage. If every box is checked, the new row keeps its own percentage, and the very
// first row keeps everything.
void PcorVcselAnalysisWindow::takeSharedInputs(EngineerInputWidget* newRow) const
{
    // The walk stops at the first row with its box unchecked: a window
    // restored row by row asks this for every new row.
    const EngineerInputWidget* first = nullptr;
    for (const InputWidget* block : blocks()) {
        for (const EngineerInputWidget* row : block->rows()) {
            if (row == newRow)
                continue;
            if (!first) {
                first = row;
                // Every row holds the same boundaries (a change of one reaches
                // all), and the new row names no REF1 yet: the change signals
                // would walk all rows to find nothing to do.
                const QSignalBlocker leftQuiet(newRow->max1LBLineEdit);
                const QSignalBlocker rightQuiet(newRow->max1RBLineEdit);
                newRow->max1LBLineEdit->setText(first->max1LBLineEdit->text());
                newRow->max1RBLineEdit->setText(first->max1RBLineEdit->text());
            }
            if (!row->percentageCheckBox->isChecked()) {
                // The blockers above cover the two boundary edits only, so this change sends its
                // signals as usual.
                newRow->percentageLineEdit->setText(row->percentageLineEdit->text());
                return;
            }
        }
    }
}

// --- Calculate ---

void PcorVcselAnalysisWindow::calculateButtonClicked()
{
    // All blocks are checked before any of them calculates, so one block without a or b stops the
    // whole run with no curve changed. The message names only the first such block.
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
    // Declared before axes and batch and so destroyed after them: it spans the whole calculation,
    // including the final move of the view.
    const OneRedraw redraw(host());
    const CalibrationWindowSupport::MovedCurvesInView axes(host());
    ResultBatch batch;
    for (InputWidget* block : all)
        block->calculate(batch);
    // The blocks have only put their work into the batch so far. The points are written here, so
    // the redraw has to come after it.
    batch.run();
    if (host())
        host()->chartItems().redraw();
    axes.bringIntoView();
}

// --- Inputs shared by the rows ---

void PcorVcselAnalysisWindow::renewAll_Max1LBLineEditText(QString text)
{
    // The row whose change started this already holds the text and is passed over, which ends the
    // chain of change signals.
    forEachPcorRow(inputListLayout,
                   [&text](EngineerInputWidget* row) { setPcorTextOnce(row->max1LBLineEdit, text); });
}

void PcorVcselAnalysisWindow::renewAll_Max1RBLineEditText(QString text)
{
    forEachPcorRow(inputListLayout,
                   [&text](EngineerInputWidget* row) { setPcorTextOnce(row->max1RBLineEdit, text); });
}

void PcorVcselAnalysisWindow::renewAll_PercentageLineEditText(QString text)
{
    forEachPcorRow(inputListLayout, [&text](EngineerInputWidget* row) {
        // A checked box means the row has a percentage of its own. With the new text 5, an
        // unchecked row takes 5 while a checked one holding 8 stays at 8.
        if (!row->percentageCheckBox->isChecked())
            setPcorTextOnce(row->percentageLineEdit, text);
    });
}

void PcorVcselAnalysisWindow::showCorrespondingMax1BoundariesHideOthers(SLineEdit* lineEdit)
{
    // Showing and hiding happen in one pass, and an input that no row owns hides the lines of all
    // rows. The chart is replotted once, after the last row.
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
    // Every row is asked, since the window keeps no note of which one has its lines on show.
    for (EngineerInputWidget* row : engineerRows())
        row->renewMax1BoundariesInput_byMouseDragging();
}

void PcorVcselAnalysisWindow::setFocusedLineEdit(QLineEdit* lineEdit)
{
    focusedLineEdit = lineEdit;
}

void PcorVcselAnalysisWindow::setFocusedLineEditText(QString text)
{
    // The pointer is a QPointer, so it turns null by itself when the row with the edit is deleted,
    // and the picked value is then dropped.
    if (!focusedLineEdit)
        return;
    focusedLineEdit->setText(text);
    // setText() leaves the cursor at the end, which scrolls a long number in a narrow edit; moving
    // it to the front shows the leading digits.
    focusedLineEdit->setCursorPosition(0);
}

void PcorVcselAnalysisWindow::closeAllEngineerWidget()
{
    // The loop runs over a list gathered beforehand, so it does not depend on the layouts staying
    // unchanged while rows close.
    for (EngineerInputWidget* row : engineerRows())
        row->close();
}

// --- Settings ---

QJsonObject PcorVcselAnalysisWindow::getParameters() const
{
    return rowListSettings();
}

QJsonObject PcorVcselAnalysisWindow::getAnalysisWindowJsonObject() const
{
    return windowSettings();
}

void PcorVcselAnalysisWindow::loadJsonObject(QJsonObject settings)
{
    restoreRows(settings);
}

QString PcorVcselAnalysisWindow::saveAnalysisWindowData_byFileName(QString fileName)
{
    return writeWindowSettings(fileName);
}

void PcorVcselAnalysisWindow::saveButtonClicked()
{
    saveWindowSettings();
}

void PcorVcselAnalysisWindow::closeRows()
{
    closeAllEngineerWidget();
}
