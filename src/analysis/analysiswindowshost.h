#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "platform/usercharacter.h"

class QWidget;
class WindowRegistry;
class WorkbenchSignals;

// The main window as the home of its analysis windows: their parent, the
// edition, the notices of its dialogs, the registry of open windows, and the
// files the windows' settings go to.
class AnalysisWindowsHost
{
public:
    virtual ~AnalysisWindowsHost() = default;

    // The windows' parent, by which new windows are placed.
    virtual QWidget* parentWindow() = 0;
    virtual UserCharacter edition() const = 0;
    // Sends openSaveWarningDialogStatus(QString): "Opening" before a dialog
    // of the main window, "Closing" after it.
    virtual WorkbenchSignals* dialogNotices() = 0;
    virtual WindowRegistry& openWindows() = 0;

    // --- The windows' settings files ---
    // A kept quantitative window's settings, for the next analysis-window list.
    virtual void keepQuantitativeSettings(QJsonObject settings) = 0;
    // Writes the windows' settings objects as an encrypted analysis-window
    // list; "done", or the reason it could not be written.
    virtual QString writeWindowList(QString fileName, QJsonArray windows) = 0;
    // The open action: a saved window comes back through it.
    virtual void openFromDisk() = 0;
    // The working-space folder (with its trailing separator), where the
    // windows' settings are saved when they close.
    virtual QString workingFolder() = 0;
};
