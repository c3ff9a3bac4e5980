#include "analysis/settingsrowlistwindow.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/layouthelpers.h"
#include "analysis/settingsrow.h"
#include "analysis/settingswindowsupport.h"
#include "analysis/toolwindowplacer.h"

SettingsRowListWindow::SettingsRowListWindow(AnalysisHost* host, const QString& type,
                                             const QString& autoSavedFileName,
                                             const QString& saveText)
    : AnalyzeWindow(host, type, ForgottenOnClose, ScrollFrame), m_type(type),
      m_autoSavedFileName(autoSavedFileName), m_rowLayout(new QVBoxLayout),
      m_addButton(new QPushButton(QStringLiteral("+"), this)),
      m_saveButton(new QPushButton(saveText, this))
{
    connect(m_addButton, &QPushButton::clicked, this, [this] { addRow(); });
    connect(m_saveButton, &QPushButton::clicked, this, [this] { saveWindowSettings(); });
}

QList<SettingsRow*> SettingsRowListWindow::settingsRows() const
{
    return widgetsOfLayout<SettingsRow>(m_rowLayout);
}

QJsonObject SettingsRowListWindow::rowListSettings() const
{
    QJsonArray rows;
    for (const SettingsRow* row : settingsRows())
        rows.append(row->rowSettings());
    return {{QStringLiteral("inputWidgetList"), rows}};
}

QJsonObject SettingsRowListWindow::windowSettings() const
{
    QJsonObject settings = rowListSettings();
    settings.insert(QStringLiteral("type"), m_type);
    return settings;
}

void SettingsRowListWindow::rowAdded(QWidget* row)
{
    // In a restore the window is hidden and shows every row at once, laid
    // out and fitted once: fitting it to each row would lay all the rows
    // out again for every one.
    if (m_restoring)
        return;
    // Shown now, not on the next turn of the event loop, so that the size counts it.
    row->show();
    ToolWindowPlacer::fitContent(this);
}

SettingsRow* SettingsRowListWindow::addRow()
{
    SettingsRow* row = newRow();
    m_rowLayout->addWidget(row);
    rowAdded(row);
    return row;
}

void SettingsRowListWindow::restoreRows(const QJsonObject& settings)
{
    AnalyzeWindow::loadJsonObject(settings);
    const SettingsWindowSupport::RestoredRows restored(this, settings, rowLimit);
    const bool wasRestoring = m_restoring;
    m_restoring = true;
    for (const QJsonValue& row : restored.rows())
        addRow()->loadRowSettings(row.toObject());
    // The rows are polished while the window is still hidden, before their
    // first layout: a push button asks for a new layout of its row when its
    // polish request arrives, which after the show lays every row out again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    // The window takes its size for all the rows while hidden, so that the
    // show lays the rows out at that size rather than at the old one first.
    ToolWindowPlacer::fitContent(this);
    m_restoring = wasRestoring;
}

QString SettingsRowListWindow::writeWindowSettings(const QString& fileName) const
{
    return SettingsWindowSupport::writeSettings(host(), fileName, windowSettings());
}

void SettingsRowListWindow::saveWindowSettings()
{
    SettingsWindowSupport::askAndSaveSettings(host(), openedForAutoProcess, windowSettings());
}

void SettingsRowListWindow::closeRows()
{
    for (SettingsRow* row : settingsRows())
        row->close();
}

void SettingsRowListWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    SettingsWindowSupport::autoSaveSettings(host(), m_autoSavedFileName, windowSettings());
    closeRows();
}
