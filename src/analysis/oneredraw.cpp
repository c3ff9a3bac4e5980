/*
 * Holds the chart's redraws while it lives; without a host or a TessalinePlot nothing is held.
 */
#include "analysis/oneredraw.h"

#include "analysis/analysishost.h"
#include "plot/chartwidget.h"

OneRedraw::OneRedraw(AnalysisHost* host)
{
    auto* plot = host ? qobject_cast<TessalinePlot*>(host->chartItems().plot()) : nullptr;
    if (plot)
        m_hold.emplace(plot, [host] { host->chartItems().redraw(); });
}
