// This main window as a plot of the TOF-SIMS window: the embedding state
// lives in WorkbenchEmbeddedPlot, a child object made on first use.
#include "app/vorlixworkbench.h"

#include "app/workbenchembeddedplot.h"

EmbeddedWorkbench* VorlixWorkbench::embeddedPlot()
{
    if (auto* plot = findChild<WorkbenchEmbeddedPlot*>(QString(), Qt::FindDirectChildrenOnly))
        return plot;
    return new WorkbenchEmbeddedPlot(this);
}

void VorlixWorkbench::setTOF_SIMS_AxisStyle()
{
    embeddedPlot()->applyAxisStyle();
}

void VorlixWorkbench::setTOF_SIMS_xMinLimit(double xMinLimit)
{
    embeddedPlot()->setXLimits(xMinLimit, embeddedPlot()->xMaxLimit());
}

double VorlixWorkbench::getTOF_SIMS_xMinLimit()
{
    return embeddedPlot()->xMinLimit();
}

void VorlixWorkbench::setTOF_SIMS_xMaxLimit(double xMaxLimit)
{
    embeddedPlot()->setXLimits(embeddedPlot()->xMinLimit(), xMaxLimit);
}

double VorlixWorkbench::getTOF_SIMS_xMaxLimit()
{
    return embeddedPlot()->xMaxLimit();
}
