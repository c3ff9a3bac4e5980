#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include "analysis/analyzewindow.h"

class QPushButton;
class QVBoxLayout;
class SettingsRow;

// A quantification or calibration window built from rows: the list of its
// rows, its "+" and Save buttons, its settings object {"inputWidgetList":
// [the rows' settings], "type": the window's type}, the restore of that
// object and the auto-saved settings it writes into the working space when
// it closes. The window places the list and the buttons in its own layout.
class SettingsRowListWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    // The most rows a settings object brings in (SettingsRowLimit: blocks
    // and their rows together).
    static constexpr int rowLimit = 1000;

    // type: the "type" of the settings object; autoSavedFileName: the file
    // written when the window closes.
    SettingsRowListWindow(AnalysisHost* host, const QString& type,
                          const QString& autoSavedFileName,
                          const QString& saveText = QStringLiteral("Save"));

    QVBoxLayout* rowLayout() const { return m_rowLayout; }
    QPushButton* addButton() const { return m_addButton; }
    QPushButton* saveButton() const { return m_saveButton; }
    // The rows in layout order.
    QList<SettingsRow*> settingsRows() const;

    // {"inputWidgetList": [...]}, and with the "type" added.
    QJsonObject rowListSettings() const;
    virtual QJsonObject windowSettings() const;
    // Rows, blocks and their rows alike come in through here: shown and
    // fitted one by one when the user adds them, all together in a restore.
    void rowAdded(QWidget* row);

protected:
    // A new row, parented to this window.
    virtual SettingsRow* newRow() = 0;
    // A new row appended to the list.
    SettingsRow* addRow();
    // A row per saved row of the settings object (at most rowLimit),
    // appended to the rows there are.
    void restoreRows(const QJsonObject& settings);
    // "done", or why the file could not be written.
    QString writeWindowSettings(const QString& fileName) const;
    // The Save button (askAndSaveSettings).
    void saveWindowSettings();
    // The rows take what they drew off the chart.
    virtual void closeRows();
    void windowClosing() override;

private:
    QString m_type;
    QString m_autoSavedFileName;
    QVBoxLayout* m_rowLayout = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    bool m_restoring = false;
};
