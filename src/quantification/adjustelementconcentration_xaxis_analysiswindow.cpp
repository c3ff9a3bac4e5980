#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "numerics/curvepoints.h"
#include "platform/debugchannel.h"
#include "platform/usercharacter.h"
#include "plot/chartwidget.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_inputwidget.h"
#include "quantification/adjustmentresultcurve.h"
#include "quantification/concentrationadjustment.h"
#include "quantification/sinputlistwidget.h"

namespace {
const QString xWindowTitle = QStringLiteral("Adjust Element Concentration xAxis Analysis Window");
} // namespace

AdjustElementConcentration_xAxis_AnalysisWindow::AdjustElementConcentration_xAxis_AnalysisWindow(
    AnalysisHost* host)
    : AnalyzeWindow(host, xWindowTitle, "setAdjustElementConcentration_xAxis_AnalysisWindow_toNULL",
                    ScrollFrame)
{
    scrollArea = qobject_cast<QScrollArea*>(frame());
    // The rows of the base stay hidden; this window lays out its own.
    AnalyzeWindow::createUI();
    createUI();
}

QString AdjustElementConcentration_xAxis_AnalysisWindow::autoSavedFileName()
{
    return QStringLiteral("AutoSaved_AdjustElementConcentration_xAxis_AnalysisWindow.json");
}

void AdjustElementConcentration_xAxis_AnalysisWindow::createUI()
{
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

    if (scrollArea) {
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setWindowFlags(scrollArea->windowFlags() | Qt::WindowStaysOnTopHint);
        scrollArea->resize(650, 250);
    }
}

void AdjustElementConcentration_xAxis_AnalysisWindow::calculateButtonClicked()
{
    if (!host())
        return;
    const QJsonObject list = inputListWidget->toJsonObject();
    const QVector<ConcentrationAdjustment::Interval> intervals = ConcentrationAdjustment::intervalsOf(
        list.value(QStringLiteral("inputWidgetList")).toArray());
    QCPGraph* element = host()->findGraph(list.value(QStringLiteral("element1")).toString());
    if (!element) {
        qCDebug(lcTrace) << "return because of (element == nullptr)";
        return;
    }
    const QList<QCPGraph*> curves = host()->getGroupedGraphs_byGroupList({element});
    // Every curve is computed from its own keys before any result is made.
    QVector<QVector<double>> keys;
    QVector<QVector<double>> values;
    for (QCPGraph* curve : curves) {
        const NumericPoints points = curvePoints(curve);
        keys.append(ConcentrationAdjustment::adjustKeys(keysOf(points), intervals));
        values.append(valuesOf(points));
    }
    for (int i = 0; i < curves.size(); ++i) {
        const QString name = ConcentrationAdjustment::xResultName(curves[i]->name());
        QCPGraph* result = host()->findGraph(name);
        if (!result)
            result = AdjustmentResultCurve::create(host(), curves[i], name);
        if (result)
            host()->replaceCurveData(result, keys[i], values[i]);
    }
    replot();
}

void AdjustElementConcentration_xAxis_AnalysisWindow::saveButtonClicked()
{
    if (!host())
        return;
    if (host()->edition() == cEngineer && openedForAutoProcess) {
        host()->showMsg(QStringLiteral("For Engineer\nSetting will be save automatically when "
                                       "doing [Export Normal, Negative, and FourYuan]\nyou may "
                                       "just close this window."),
                        QStringLiteral("Warning"));
        return;
    }
    const QString fileName =
        host()->askSaveFileName(tr("Save Analysis Window"), tr("Data Files (*.json)"));
    if (!fileName.contains(QLatin1String(".json")))
        return;
    // The user asked for the file: a failed write is said, not swallowed.
    if (saveAnalysisWindowData_byFileName(fileName) != QLatin1String("done"))
        host()->showMsg(QStringLiteral("File cannot be saved:\n") + fileName,
                        QStringLiteral("Warning"));
}

QString AdjustElementConcentration_xAxis_AnalysisWindow::saveAnalysisWindowData_byFileName(
    QString fileName)
{
    if (!host())
        return QStringLiteral("no main window");
    return host()->saveAnalysisWindowData_inJsonFormat(fileName, QJsonArray{toJsonObject()});
}

QJsonObject AdjustElementConcentration_xAxis_AnalysisWindow::toJsonObject() const
{
    QJsonObject object;
    object.insert(QStringLiteral("type"), xWindowTitle);
    object.insert(QStringLiteral("inputListWidget"), inputListWidget->toJsonObject());
    return object;
}

void AdjustElementConcentration_xAxis_AnalysisWindow::loadJsonObject(
    QJsonObject analysisWindowObject)
{
    AnalyzeWindow::loadJsonObject(analysisWindowObject);
    inputListWidget->loadJsonObject(
        analysisWindowObject.value(QStringLiteral("inputListWidget")).toObject());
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
        host()->getAdjustElementConcentration_yAxis_AnalysisWindow();
    if (!yWindow) {
        host()->showMsg(QStringLiteral("Please open Adjust Element Concentration yAxis First"),
                        QStringLiteral("Warning"));
        return;
    }
    yWindow->addInputButtonClicked(false)->inputListWidget->loadJsonObject(
        inputListWidget->toJsonObject());
}

void AdjustElementConcentration_xAxis_AnalysisWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    if (host()) {
        const QString result =
            saveAnalysisWindowData_byFileName(host()->getDummyPath() + autoSavedFileName());
        if (result != QLatin1String("done"))
            qWarning().noquote() << "The x-axis adjustment settings were not auto-saved: " + result;
    }
    inputListWidget->close();
}
