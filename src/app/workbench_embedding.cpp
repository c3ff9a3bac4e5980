// This main window as a plot of the TOF-SIMS window: the embedding state
// lives in WorkbenchEmbeddedPlot, the plot whose frame holds this window
// (or, for a main window of its own, a child object made on first use).
#include "app/vorlixworkbench.h"

#include "app/workbenchembeddedplot.h"

EmbeddedWorkbench* VorlixWorkbench::embeddedPlot()
{
    if (QWidget* frame = parentWidget())
        for (auto* plot :
             frame->findChildren<WorkbenchEmbeddedPlot*>(QString(), Qt::FindDirectChildrenOnly))
            if (plot->workbench() == this)
                return plot;
    if (auto* plot = findChild<WorkbenchEmbeddedPlot*>(QString(), Qt::FindDirectChildrenOnly))
        return plot;
    return new WorkbenchEmbeddedPlot(this);
}

void VorlixWorkbench::setTOF_SIMS_AxisStyle()
{
    WorkbenchEmbeddedPlot::applyAxisStyle(this);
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
