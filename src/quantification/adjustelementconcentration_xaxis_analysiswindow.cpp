/*
 * Applies the rows of an input list to the keys of a chosen element and the curves grouped with
 * it, and writes the outcome into separate result curves. Calculate, the two ways of saving, the
 * auto-save on closing and the transfer to the y-axis window all read the list through its JSON
 * form, and loading feeds the same form back in. The constructor builds the list, and the other
 * methods use it without a check, so it has to exist before they run.
 */
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/windowregistry.h"
#include "analysis/settingswindowsupport.h"
#include "numerics/curvepoints.h"
#include "platform/debugchannel.h"
#include "platform/usercharacter.h"
#include "plot/chartwidget.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_inputwidget.h"
#include "quantification/concentrationadjustment.h"
#include "quantification/sinputlistwidget.h"

namespace {
// Used twice: as the window's title and as the "type" written into its settings, so a new wording
// changes the saved files too.
const QString xWindowTitle = QStringLiteral("Adjust Element Concentration xAxis Analysis Window");
} // namespace

AdjustElementConcentration_xAxis_AnalysisWindow::AdjustElementConcentration_xAxis_AnalysisWindow(
    AnalysisHost* host)
    : AnalyzeWindow(host, xWindowTitle, ForgottenOnClose,
                    ScrollFrame)
{
    scrollArea = qobject_cast<QScrollArea*>(frame());
    // The rows of the base stay hidden; this window lays out its own.
    AnalyzeWindow::createUI();
    // A virtual call from the base constructor would not reach this override, so the layout is
    // built here.
    createUI();
}

QString AdjustElementConcentration_xAxis_AnalysisWindow::autoSavedFileName()
{
    return QStringLiteral("AutoSaved_AdjustElementConcentration_xAxis_AnalysisWindow.json");
}

void AdjustElementConcentration_xAxis_AnalysisWindow::createUI()
{
    // The list pointer doubles as the mark that the layout exists; a second pass would add buttons
    // and connect them again.
    if (inputListWidget)
        return;
    inputListWidget = new SInputListWidget(this, host());
    inputListWidget->titleLabel->hide();
    inputListWidget->element1Label->setText(QStringLiteral("Element"));
    inputListWidget->setElement2Visible(false);
    inputListWidget->label1Text = QStringLiteral("Factor");
    inputListWidget->setInput2Visible(false);

    transferButton =
        new QPushButton(QStringLiteral("Transfer setting to Adjust Element Concentration yAxis"), this);
    calculateButton = new QPushButton(QStringLiteral("Calculate"), this);
    saveButton = new QPushButton(QStringLiteral("Save"), this);

    auto* transferRow = new QHBoxLayout();
    transferRow->addStretch();
    transferRow->addWidget(transferButton);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(transferRow);
    layout->addWidget(inputListWidget);
    layout->addWidget(calculateButton);
    layout->addWidget(saveButton);

    connect(calculateButton, &QPushButton::clicked, this,
            &AdjustElementConcentration_xAxis_AnalysisWindow::calculateButtonClicked);
    connect(saveButton, &QPushButton::clicked, this,
            &AdjustElementConcentration_xAxis_AnalysisWindow::saveButtonClicked);
    connect(transferButton, &QPushButton::clicked, this,
            &AdjustElementConcentration_xAxis_AnalysisWindow::transferButtonClicked);

    setUpScrollFrame(650, 250);
}

void AdjustElementConcentration_xAxis_AnalysisWindow::calculateButtonClicked()
{
    if (!host())
        return;
    const QJsonObject list = inputListWidget->toJsonObject();
    const QJsonArray rows = list.value(QStringLiteral("inputWidgetList")).toArray();
    const QVector<ConcentrationAdjustment::Interval> intervals =
        ConcentrationAdjustment::intervalsOf(rows);
    // The index found here is used on rows as well, so intervalsOf has to give one interval per
    // row in the same order. A negative index means that no factor was refused.
    const int badFactor = ConcentrationAdjustment::firstNonFiniteFactor(intervals);
    if (badFactor >= 0) {
        host()->messages().tell(
            ConcentrationAdjustment::nonFiniteFactorMessage(
                badFactor,
                rows.at(badFactor).toObject().value(QStringLiteral("lineEdit1")).toString()),
            QStringLiteral("Warning"));
        return;
    }
    QCPGraph* element = host()->curveSet().find(list.value(QStringLiteral("element1")).toString());
    if (!element) {
        // An unknown element name ends the calculation with a trace line only; the user gets no
        // message.
        qCDebug(lcTrace) << "return because of (element == nullptr)";
        return;
    }
    const QList<QCPGraph*> curves = host()->curveSet().withTheirGroups({element});
    // Every curve is computed from its own keys before any result is made.
    QVector<QVector<double>> keys;
    // One entry is appended for each curve, so keys[i] and values[i] belong to curves[i] in the
    // second loop.
    QVector<QVector<double>> values;
    for (QCPGraph* curve : curves) {
        const NumericPoints points = curvePoints(curve);
        // Only the keys change. If factor 2 applies to the step from 10 to 20 alone, keys 0, 10,
        // 20, 30 become 0, 10, 30, 40.
        keys.append(ConcentrationAdjustment::adjustKeys(keysOf(points), intervals));
        values.append(valuesOf(points));
    }
    for (int i = 0; i < curves.size(); ++i) {
        const QString name = ConcentrationAdjustment::xResultName(curves[i]->name());
        // A curve for which no result curve is returned is skipped, and the remaining ones are
        // still written.
        if (QCPGraph* result = SettingsWindowSupport::resultCurve(host(), curves[i], name))
            host()->curveSet().replaceData(result, keys[i], values[i]);
    }
    replot();
}

void AdjustElementConcentration_xAxis_AnalysisWindow::saveButtonClicked()
{
    SettingsWindowSupport::askAndSaveSettings(host(), openedForAutoProcess, toJsonObject());
}

QString AdjustElementConcentration_xAxis_AnalysisWindow::saveAnalysisWindowData_byFileName(
    QString fileName)
{
    return SettingsWindowSupport::writeSettings(host(), fileName, toJsonObject());
}

QJsonObject AdjustElementConcentration_xAxis_AnalysisWindow::toJsonObject() const
{
    QJsonObject object;
    object.insert(QStringLiteral("type"), xWindowTitle);
    // loadJsonObject looks for this same key; under another name it would find an empty object and
    // bring no rows in.
    object.insert(QStringLiteral("inputListWidget"), inputListWidget->toJsonObject());
    return object;
}

void AdjustElementConcentration_xAxis_AnalysisWindow::loadJsonObject(
    QJsonObject analysisWindowObject)
{
    AnalyzeWindow::loadJsonObject(analysisWindowObject);
    const SettingsWindowSupport::RestoredRows restored(this, analysisWindowObject, rowLimit);
    // The list is filled from restored.settings() and not from the argument, since rowLimit was
    // given to restored.
    inputListWidget->loadJsonObject(
        restored.settings().value(QStringLiteral("inputListWidget")).toObject());
}

SInputListWidget* AdjustElementConcentration_xAxis_AnalysisWindow::getInputListWidget() const
{
    return inputListWidget;
}

void AdjustElementConcentration_xAxis_AnalysisWindow::transferButtonClicked()
{
    if (!host())
        return;
    AdjustElementConcentration_yAxis_AnalysisWindow* yWindow =
        host()->home().openWindows().open<AdjustElementConcentration_yAxis_AnalysisWindow>();
    if (!yWindow) {
        host()->messages().tell(QStringLiteral("Please open Adjust Element Concentration yAxis First"),
                        QStringLiteral("Warning"));
        return;
    }
    // With false the new block starts without the last block's settings, and the blocks already
    // there stay as they are. Each transfer therefore adds one block.
    yWindow->addInputButtonClicked(false)->inputListWidget->loadJsonObject(
        inputListWidget->toJsonObject());
}

void AdjustElementConcentration_xAxis_AnalysisWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    // The settings are gathered from the list before it is closed below.
    SettingsWindowSupport::autoSaveSettings(host(), autoSavedFileName(), toJsonObject());
    inputListWidget->close();
}
