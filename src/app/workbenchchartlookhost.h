#pragma once

#include "chart/chartlookhost.h"

class VorlixWorkbench;

// The main window as the host of its chart's look.
class WorkbenchChartLookHost : public ChartLookHost
{
public:
    explicit WorkbenchChartLookHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    QCPAxis* thirdAxis() override;
    QCPItemTracer* hoverMarker() override;
    void dressStepArrows(const QColor& pen, const QColor& transparent) override;
    void pushSnapshot(const QString& note) override;
    Prompter& prompts() override;

private:
    VorlixWorkbench& m_vorlix;
};
