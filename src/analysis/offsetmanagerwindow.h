#pragma once

#include "analysis/analyzewindow.h"

class OffsetCurveManager;

// The offset manager window. Placeholder until its subsystem lands: it
// shows itself (freeing the advanced locker of the main window), says
// whether it is shown and tells the main window when it closes.
class OffsetManagerWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    OffsetManagerWindow(VorlixWorkbench* vorlix, OffsetCurveManager* manager);

    OffsetCurveManager* manager() const { return m_manager; }
    bool isShown() const;
    bool is_xSettingCheckBox_checked() const { return false; }

public slots:
    void show();

private:
    OffsetCurveManager* m_manager = nullptr;
};
