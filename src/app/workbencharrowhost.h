#pragma once

#include "arrows/arrowhost.h"

class QCPGraph;
class VorlixWorkbench;

// The arrow optimisations over the main window: curves found with
// findGraph, the log modes from each curve's own axes, the main chart, and
// warnings through the main window's prompter.
class WorkbenchArrowHost : public ArrowHost
{
public:
    explicit WorkbenchArrowHost(VorlixWorkbench* vorlix) : m_vorlix(vorlix) {}

    // The curve's view with the log modes of its key and value axes.
    static ArrowCurve curveOf(const QCPGraph* graph);

    ArrowCurve findCurve(const QString& name) const override;
    QCustomPlot* plot() const override;
    void showMsg(const QString& msg, const QString& title) override;

private:
    VorlixWorkbench* m_vorlix;
};
