// Marker items of the main window: tracers and lines that the statistics
// windows put on curves. They are plain chart items, so they stay out of the
// curve lists, the legend and the saved files.
#include "app/vorlixworkbench.h"

#include "app/ui_vorlixworkbench.h"
#include "plot/tessalineplot.h"

QCPItemTracer* VorlixWorkbench::createMarkerItem(double key, QCPGraph* graph, QColor color,
                                                 QString needInterpolating)
{
    QCPGraph* curve = findGraph(graph);
    if (!curve)
        return nullptr;
    if (color == QColor(Qt::white))
        color = curve->pen().color();
    auto* tracer = new QCPItemTracer(ui->customPlot);
    tracer->setGraph(curve);
    tracer->setGraphKey(key);
    tracer->setInterpolating(!needInterpolating.isEmpty());
    tracer->setStyle(QCPItemTracer::tsCircle);
    tracer->setSize(7);
    tracer->setPen(QPen(QBrush(color), 1, Qt::SolidLine));
    tracer->setBrush(Qt::NoBrush);
    tracer->setSelectedPen(QPen(QBrush(Qt::red), 1, Qt::SolidLine));
    tracer->setSelectedBrush(QBrush(Qt::red, Qt::SolidPattern));
    replot();
    return tracer;
}

QList<QCPItemTracer*> VorlixWorkbench::showJunctionMarker(QCPGraph* graph, double concentration,
                                                          QColor color)
{
    QList<QCPItemTracer*> markers;
    // A point exactly on the level between neighbours on opposite sides is
    // a junction too.
    for (const QCPGraphData& crossing : getCrossPointsList(graph, concentration, 0, 1e20, true))
        if (QCPItemTracer* marker =
                createMarkerItem(crossing.key, graph, color, QStringLiteral("needInterpolation")))
            markers.append(marker);
    return markers;
}

QCPItemLine* VorlixWorkbench::createLineItem(double startX, double startY, double endX, double endY,
                                             QCPGraph* curve)
{
    QCPGraph* graph = findGraph(curve);
    if (!graph)
        return nullptr;
    auto* line = new QCPItemLine(ui->customPlot);
    for (QCPItemPosition* end : {line->start, line->end})
        end->setAxes(graph->keyAxis(), graph->valueAxis());
    line->start->setCoords(startX, startY);
    line->end->setCoords(endX, endY);
    line->setPen(graph->pen());
    replot();
    return line;
}

void VorlixWorkbench::deleteAbstractItem(QCPAbstractItem* item)
{
    TessalinePlot* plot = ui->customPlot;
    if (!item || !plot->hasItem(item))
        return;
    plot->removeItem(item);
    replot();
}
