#pragma once

#include "calibration/tofsimshost.h"

class VorlixWorkbench;

// The main window as the TOF-SIMS window's host: its plots are bare charts
// until a file comes to them, then further main windows of the same edition
// whose dialogs go through this main window's prompter.
class WorkbenchTofSimsHost : public TofSimsHost
{
public:
    explicit WorkbenchTofSimsHost(VorlixWorkbench* vorlix) : m_vorlix(vorlix) {}

    EmbeddedWorkbench* createPlot(QWidget* parent) override;
    QString dialogFolder() override;
    void rememberDialogPath(const QString& path) override;
    QString saveWindowList(const QString& path, const QJsonArray& windows) override;
    void mergeWindows() override;
    void tellInStatusBar(const QString& text) override;

private:
    VorlixWorkbench* m_vorlix;
};
