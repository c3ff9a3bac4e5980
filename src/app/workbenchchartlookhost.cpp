/*
 * Gives the chart's look access to the window's third axis, hover marker, arrows, snapshots and
 * prompts.
 */
#include "app/workbenchchartlookhost.h"

#include "app/vorlixworkbench.h"
#include "arrows/arrowstore.h"
#include "chart/chartaxes.h"

QCPAxis* WorkbenchChartLookHost::thirdAxis()
{
    return m_vorlix.chartAxes().thirdAxis();
}

QCPItemTracer* WorkbenchChartLookHost::hoverMarker()
{
    return m_vorlix.infoPointTracer;
}

void WorkbenchChartLookHost::dressStepArrows(const QColor& pen, const QColor& transparent)
{
    ArrowList& arrowsOnChart = m_vorlix.arrows()->singleActionArrowList;
    arrowsOnChart.setArrowColor(pen, transparent);
    // Runs after the common colours are set, so that colours taken from an arrow's creator are
    // applied last.
    arrowsOnChart.setArrowColor_byCreatorColor();
}

void WorkbenchChartLookHost::pushSnapshot(const QString& note)
{
    m_vorlix.z_stackPush(note);
}

Prompter& WorkbenchChartLookHost::prompts()
{
    // Dereferenced without a test: the window's prompter must exist by now.
    return *m_vorlix.prompter();
}
