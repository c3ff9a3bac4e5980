#include "app/vorlixworkbench.h"

#include "app/ui_vorlixworkbench.h"
#include "plot/tessalineplot.h"

// ===== Curve selection (least form) =====
// The selection operations in the form the chart view needs until the
// selection subsystem fills them in.

void VorlixWorkbench::selectionChanged()
{
    alignAxisRanges();
}

void VorlixWorkbench::legendSelectionChanged(QCPLegend*, QCPAbstractLegendItem*, QMouseEvent*) {}

void VorlixWorkbench::deSelectAll()
{
    for (QCPGraph* graph : plotGraphs())
        setCurveSelected(graph, false);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setCurveSelected(QCPGraph* curve, bool selected)
{
    if (!curve)
        return;
    curve->setSelection(selected ? QCPDataSelection(curve->data()->dataRange())
                                 : QCPDataSelection());
}
