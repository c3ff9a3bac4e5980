// This main window as a plot of the TOF-SIMS window: the embedding state
// lives in WorkbenchEmbeddedPlot, the plot whose frame holds this window
// (or, for a main window of its own, a child object made on first use).
#include "app/vorlixworkbench.h"

#include "app/workbenchembeddedplot.h"

namespace {
EmbeddedWorkbench* embeddedPlot(VorlixWorkbench* window)
{
    if (QWidget* frame = window->parentWidget())
        for (auto* plot :
             frame->findChildren<WorkbenchEmbeddedPlot*>(QString(), Qt::FindDirectChildrenOnly))
            if (plot->workbench() == window)
                return plot;
    if (auto* plot = window->findChild<WorkbenchEmbeddedPlot*>(QString(), Qt::FindDirectChildrenOnly))
        return plot;
    return new WorkbenchEmbeddedPlot(window);
}
} // namespace

void VorlixWorkbench::setTOF_SIMS_AxisStyle()
{
    WorkbenchEmbeddedPlot::applyAxisStyle(this);
}

void VorlixWorkbench::setTOF_SIMS_xMinLimit(double xMinLimit)
{
    embeddedPlot(this)->setXLimits(xMinLimit, embeddedPlot(this)->xMaxLimit());
}

double VorlixWorkbench::getTOF_SIMS_xMinLimit()
{
    return embeddedPlot(this)->xMinLimit();
}

void VorlixWorkbench::setTOF_SIMS_xMaxLimit(double xMaxLimit)
{
    embeddedPlot(this)->setXLimits(embeddedPlot(this)->xMinLimit(), xMaxLimit);
}

double VorlixWorkbench::getTOF_SIMS_xMaxLimit()
{
    return embeddedPlot(this)->xMaxLimit();
}
