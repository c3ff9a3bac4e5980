/*
 * Manages a column of numbered blocks, each with its own input list: it adds them, runs their
 * calculations, saves them and exchanges rows with the x-axis window. The blocks are found through
 * the row layout of the base class whenever they are needed, so no second list has to be kept in
 * step. Full settings are saved and restored by the base class, while the reduced forms are put
 * together here from the blocks.
 */
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/windowregistry.h"
#include "analysis/layouthelpers.h"
#include "analysis/settingswindowsupport.h"
#include "platform/usercharacter.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_inputwidget.h"
#include "quantification/sinputlistwidget.h"

namespace {
// Also written as "type" into the reduced settings, so it is part of the file format as well as
// the window's title.
const QString yWindowTitle = QStringLiteral("Adjust Element Concentration yAxis Analysis Window");
} // namespace

using YBlock = AdjustElementConcentration_yAxis_InputWidget;

AdjustElementConcentration_yAxis_AnalysisWindow::AdjustElementConcentration_yAxis_AnalysisWindow(
    AnalysisHost* host)
    : SettingsRowListWindow(host, yWindowTitle,
                            autoSavedFileName(), QStringLiteral("Save File"))
{
    scrollArea = qobject_cast<QScrollArea*>(frame());
    // The rows of the base stay hidden; this window lays out its own.
    AnalyzeWindow::createUI();
    createUI();
}

QString AdjustElementConcentration_yAxis_AnalysisWindow::autoSavedFileName()
{
    return QStringLiteral("AutoSaved_AdjustElementConcentration_yAxis_AnalysisWindow.json");
}

void AdjustElementConcentration_yAxis_AnalysisWindow::createUI()
{
    // Set further down from rowLayout(), this pointer shows that the layout was built, and a
    // repeated call leaves without making a second set of buttons.
    if (inputListLayout)
        return;
    transferButton =
        new QPushButton(QStringLiteral("Transfer setting to Adjust Element Concentration xAxis"), this);
    // The base function is named in full because the member addButton hides it.
    addButton = SettingsRowListWindow::addButton();
    calculateButton = new QPushButton(QStringLiteral("Calculate"), this);
    saveControllerButton = new QPushButton(QStringLiteral("Save Controller Only"), this);
    saveFileButton = saveButton();
    inputListLayout = rowLayout();

    auto* transferRow = new QHBoxLayout();
    transferRow->addStretch();
    transferRow->addWidget(transferButton);
    auto* saveRow = new QHBoxLayout();
    saveRow->addWidget(saveControllerButton);
    saveRow->addWidget(saveFileButton);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(transferRow);
    layout->addLayout(inputListLayout);
    layout->addWidget(addButton);
    layout->addWidget(calculateButton);
    layout->addLayout(saveRow);

    using Window = AdjustElementConcentration_yAxis_AnalysisWindow;
    // Only the three buttons created here are connected; the add and save-file buttons come from
    // the base class.
    connect(calculateButton, &QPushButton::clicked, this, &Window::calculateButtonClicked);
    connect(saveControllerButton, &QPushButton::clicked, this,
            &Window::saveControllerButtonClicked);
    connect(transferButton, &QPushButton::clicked, this, &Window::transferButtonClicked);

    setUpScrollFrame(450, 250);
}

QList<YBlock*> AdjustElementConcentration_yAxis_AnalysisWindow::inputWidgets() const
{
    // The result is a list of its own, made from the layout at each call, so callers can go on
    // using it while the layout changes.
    return widgetsOfLayout<YBlock>(inputListLayout);
}

SettingsRow* AdjustElementConcentration_yAxis_AnalysisWindow::newRow()
{
    // Numbered one above the last block.
    YBlock* last = lastWidgetOfLayout<YBlock>(inputListLayout);
    // Counting on from the last label, not from the number of blocks, avoids a repeated number:
    // with blocks 1 and 3 left the next is 4, where a count would give 3 again. An empty column
    // starts at 1.
    const QString lastNumber = last ? last->numberLabel->text() : QStringLiteral("0");
    auto* block = new YBlock(this, host());
    block->numberLabel->setText(QString::number(lastNumber.toInt() + 1));
    return block;
}

YBlock* AdjustElementConcentration_yAxis_AnalysisWindow::addInputButtonClicked(
    bool copyLastInputWidgetSetting)
{
    // Read before addRow, because afterwards the new block would be the last one and would be
    // copied onto itself.
    YBlock* last = lastWidgetOfLayout<YBlock>(inputListLayout);
    // The cast is unchecked and relies on the rows of this window being the blocks made by newRow.
    auto* block = static_cast<YBlock*>(addRow());
    if (last && copyLastInputWidgetSetting)
        block->loadJsonObject(last->toJsonObject(QStringLiteral("default")));
    return block;
}

void AdjustElementConcentration_yAxis_AnalysisWindow::calculateButtonClicked()
{
    const QList<YBlock*> blocks = inputWidgets();
    // Two passes, so that the first calculation of every block has been called before any second
    // one. Blocks A and B run as A1, B1, A2, B2.
    for (YBlock* block : blocks)
        block->calculateButton1Clicked();
    for (YBlock* block : blocks)
        block->calculateButton2Clicked();
}

void AdjustElementConcentration_yAxis_AnalysisWindow::saveControllerButtonClicked()
{
    // The controller's rows alone are never the step's settings: always asked.
    SettingsWindowSupport::askAndSaveSettings(host(), false,
                                              toJsonObject(QStringLiteral("controllerOnly")));
}

void AdjustElementConcentration_yAxis_AnalysisWindow::saveFileButtonClicked()
{
    saveWindowSettings();
}

void AdjustElementConcentration_yAxis_AnalysisWindow::transferButtonClicked()
{
    if (!host())
        return;
    AdjustElementConcentration_xAxis_AnalysisWindow* xWindow =
        host()->home().openWindows().open<AdjustElementConcentration_xAxis_AnalysisWindow>();
    if (!xWindow) {
        host()->messages().tell(QStringLiteral("Please open Adjust Element Concentration xAxis First"),
                        QStringLiteral("Warning"));
        return;
    }
    const QList<YBlock*> blocks = inputWidgets();
    // Checked after the other window was opened, so without blocks that window still opens but
    // receives nothing.
    if (blocks.isEmpty())
        return;
    // Only the first block's rows are handed over, as the other window has a single list.
    xWindow->getInputListWidget()->loadJsonObject(blocks.first()->inputListWidget->toJsonObject());
}

QString AdjustElementConcentration_yAxis_AnalysisWindow::saveAnalysisWindowData_byFileName(
    QString fileName, QString options)
{
    return SettingsWindowSupport::writeSettings(host(), fileName, toJsonObject(options));
}

QJsonObject AdjustElementConcentration_yAxis_AnalysisWindow::toJsonObject(QString options) const
{
    // "default" stands for the complete settings from the base class; any other option is passed
    // on to each block, which decides what it writes.
    if (options == QLatin1String("default"))
        return windowSettings();
    QJsonArray blocks;
    // The array follows the order of the column and stays empty when there are no blocks.
    for (const YBlock* block : inputWidgets())
        blocks.append(block->toJsonObject(options));
    return {{QStringLiteral("type"), yWindowTitle}, {QStringLiteral("inputWidgetList"), blocks}};
}

void AdjustElementConcentration_yAxis_AnalysisWindow::loadJsonObject(
    QJsonObject analysisWindowObject)
{
    restoreRows(analysisWindowObject);
}

void AdjustElementConcentration_yAxis_AnalysisWindow::closeRows()
{
    // The list is taken before the first close, so a block that leaves the layout does not shift
    // the indexes still to come. Three blocks close in the order 2, 1, 0.
    const QList<YBlock*> blocks = inputWidgets();
    for (int i = blocks.size() - 1; i >= 0; --i)
        blocks[i]->close();
}
