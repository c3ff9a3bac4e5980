#pragma once

#include <QJsonArray>
#include <QString>

class EmbeddedWorkbench;
class QWidget;

// What the TOF-SIMS window needs of its main window beyond the analysis
// host: new plots, the remembered dialog folder, the analysis-window list
// writer and the merge of the main window's TOF-SIMS windows.
class TofSimsHost
{
public:
    virtual ~TofSimsHost() = default;

    // A new plot, a child widget of parent.
    virtual EmbeddedWorkbench* createPlot(QWidget* parent) = 0;
    virtual QString dialogFolder() = 0;
    virtual void rememberDialogPath(const QString& path) = 0;
    // Writes the encrypted analysis-window list file: "done" or an error text.
    virtual QString saveWindowList(const QString& path, const QJsonArray& windows) = 0;
    virtual void mergeWindows() = 0;
    // A note in the main window's status bar (where a save went).
    virtual void tellInStatusBar(const QString& text) = 0;
};
