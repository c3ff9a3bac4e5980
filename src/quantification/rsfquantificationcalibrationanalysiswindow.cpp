#include "quantification/rsfquantificationcalibrationanalysiswindow.h"

#include <QDebug>
#include <QJsonArray>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/settingswindowsupport.h"
#include "platform/usercharacter.h"
#include "quantification/rsfquantificationcalibrationinputwidget.h"

const QString RSFQuantificationCalibrationAnalysisWindow::windowTitleText =
    QStringLiteral("RSF Quantification Calibration Analysis Window");
const QString RSFQuantificationCalibrationAnalysisWindow::autoSavedFileName =
    QStringLiteral("AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json");

RSFQuantificationCalibrationAnalysisWindow::RSFQuantificationCalibrationAnalysisWindow(
    AnalysisHost* host)
    : AnalyzeWindow(host, windowTitleText, ForgottenOnClose,
                    ScrollFrame)
{
    setAttribute(Qt::WA_DeleteOnClose);
    AnalyzeWindow::createUI();
    createUI();
}

void RSFQuantificationCalibrationAnalysisWindow::createUI()
{
    if (m_rowLayout)
        return;
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    m_rowLayout = new QVBoxLayout;
    layout->addLayout(m_rowLayout);
    m_addButton = new QPushButton(QStringLiteral("+"), this);
    layout->addWidget(m_addButton);
    m_saveButton = new QPushButton(QStringLiteral("Save"), this);
    layout->addWidget(m_saveButton);

    setUpScrollFrame(620, 250);
    connect(m_addButton, &QPushButton::clicked, this,
            &RSFQuantificationCalibrationAnalysisWindow::addInputButtonClicked);
    connect(m_saveButton, &QPushButton::clicked, this,
            &RSFQuantificationCalibrationAnalysisWindow::saveButtonClicked);
}

QList<RSFQuantificationCalibrationInputWidget*>
RSFQuantificationCalibrationAnalysisWindow::rows() const
{
    QList<RSFQuantificationCalibrationInputWidget*> live;
    for (const QPointer<RSFQuantificationCalibrationInputWidget>& row : m_rows)
        if (row)
            live.append(row);
    return live;
}

RSFQuantificationCalibrationInputWidget*
RSFQuantificationCalibrationAnalysisWindow::addInputButtonClicked()
{
    auto* row = new RSFQuantificationCalibrationInputWidget(this, host());
    m_rowLayout->addWidget(row);
    // Deleted rows have left the list as nulls.
    m_rows.removeAll(nullptr);
    m_rows.append(row);
    return row;
}

void RSFQuantificationCalibrationAnalysisWindow::showCorrespondingBoundariesHideOthers(
    SLineEdit* focused)
{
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
    return SettingsWindowSupport::rowListSettings(
        rows(), [](RSFQuantificationCalibrationInputWidget* row) { return row->parameters(); });
}

QJsonObject RSFQuantificationCalibrationAnalysisWindow::toJsonObject() const
{
    QJsonObject object = getParameters();
    object.insert(QStringLiteral("type"), windowTitleText);
    return object;
}

void RSFQuantificationCalibrationAnalysisWindow::loadJsonObject(QJsonObject analysisWindowObject)
{
    AnalyzeWindow::loadJsonObject(analysisWindowObject);
    const SettingsWindowSupport::RestoredRows restored(this, analysisWindowObject, rowLimit);
    for (const QJsonValue& row : restored.rows())
        addInputButtonClicked()->load(row.toObject());
}

QString
RSFQuantificationCalibrationAnalysisWindow::saveAnalysisWindowData_byFileName(QString fileName)
{
    return SettingsWindowSupport::writeSettings(host(), fileName, toJsonObject());
}

void RSFQuantificationCalibrationAnalysisWindow::saveButtonClicked()
{
    SettingsWindowSupport::askAndSaveSettings(host(), openedForAutoProcess, toJsonObject());
}

// --- Closing ---

void RSFQuantificationCalibrationAnalysisWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    SettingsWindowSupport::autoSaveSettings(host(), autoSavedFileName, toJsonObject());
    for (RSFQuantificationCalibrationInputWidget* row : rows())
        row->closeRow();
}
