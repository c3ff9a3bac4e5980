#pragma once

#include "analysis/analyzewindow.h"

class OffsetCurveManager;

// The frame of the element-list windows: a list of the curves with one
// toggle each, in a scroll area that closing only hides, so the next use of
// the action shows the same window again. Placeholder until its subsystem
// lands.
class ToggleWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    ToggleWindow(VorlixWorkbench* vorlix, OffsetCurveManager* manager, const QString& title);

    OffsetCurveManager* manager() const { return m_manager; }
    // Whether the scroll area is shown.
    bool isShown() const;

public slots:
    void show();
    virtual void synchronizeToggleStatus_withVorlixLegend();

private:
    OffsetCurveManager* m_manager = nullptr;
};
