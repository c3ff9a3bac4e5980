#pragma once

#include "analysis/togglewindow.h"

// The "Mirror Element List": a row checked while its curve is mirrored.
// It shows itself when it is built.
class MirrorWindow : public ToggleWindow
{
    Q_OBJECT
public:
    MirrorWindow(AnalysisHost* host, OffsetCurveManager* manager);

public slots:
    void synchronizeToggleStatus_withVorlixLegend() override;
    void singleCurveToggleOn(ToggleController* row) override;
    void singleCurveToggleOff(ToggleController* row) override;
};
