#pragma once

#include "analysis/togglewindow.h"

// The "File Element List": a row checked while its curve is shown. It shows
// itself when it is built.
class ShowHideWindow : public ToggleWindow
{
    Q_OBJECT
public:
    ShowHideWindow(AnalysisHost* host, OffsetCurveManager* manager);

public slots:
    void synchronizeToggleStatus_withVorlixLegend() override;
    // Both parts of a split curve follow.
    void singleCurveToggleOn(ToggleController* row) override;
    void singleCurveToggleOff(ToggleController* row) override;
};
