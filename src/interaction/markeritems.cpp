/*
 * Puts tracers and lines on curves of the main chart and takes them off again. An item is made
 * only once its curve is found in the curve store, and the chart owns it from construction on, so
 * callers hold plain pointers. Each change ends by asking the host for a redraw.
 */
#include "interaction/markeritems.h"

#include "chart/curvestore.h"
#include "interaction/pointerinteraction.h"
#include "interaction/pointerinteractionhost.h"
#include "plot/tessalineplot.h"

QCPItemTracer* MarkerItems::marker(double key, QCPGraph* graph, QColor color,
                                   const QString& needInterpolating)
{
    QCPGraph* curve = m_pointer.curves().find(graph);
    if (!curve)
        return nullptr;
    if (color == QColor(Qt::white))
        color = curve->pen().color();
    auto* tracer = new QCPItemTracer(&m_pointer.plot());
    tracer->setGraph(curve);
    tracer->setGraphKey(key);
    // Without interpolation the tracer sits on the data point nearest the key; with it, a key
    // between two points is placed on the straight line joining them.
    tracer->setInterpolating(!needInterpolating.isEmpty());
    tracer->setStyle(QCPItemTracer::tsCircle);
    tracer->setSize(7);
    tracer->setPen(QPen(QBrush(color), 1, Qt::SolidLine));
    tracer->setBrush(Qt::NoBrush);
    tracer->setSelectedPen(QPen(QBrush(Qt::red), 1, Qt::SolidLine));
    tracer->setSelectedBrush(QBrush(Qt::red, Qt::SolidPattern));
    m_pointer.host().redraw();
    return tracer;
}

QList<QCPItemTracer*> MarkerItems::junctionMarkers(QCPGraph* graph, double level,
                                                   const QColor& color)
{
    QList<QCPItemTracer*> markers;
    // A point exactly on the level between neighbours on opposite sides is
    // a junction too.
    for (const QCPGraphData& crossing : m_pointer.host().levelCrossings(graph, level))
        if (QCPItemTracer* item =
                marker(crossing.key, graph, color, QStringLiteral("needInterpolation")))
            markers.append(item);
    return markers;
}

QCPItemLine* MarkerItems::line(double startX, double startY, double endX, double endY,
                               QCPGraph* curve)
{
    QCPGraph* graph = m_pointer.curves().find(curve);
    if (!graph)
        return nullptr;
    auto* item = new QCPItemLine(&m_pointer.plot());
    // A new item's ends start on the chart's default axes, so without this a curve on the second
    // value axis would get its line at the wrong height.
    for (QCPItemPosition* end : {item->start, item->end})
        end->setAxes(graph->keyAxis(), graph->valueAxis());
    item->start->setCoords(startX, startY);
    item->end->setCoords(endX, endY);
    item->setPen(graph->pen());
    m_pointer.host().redraw();
    return item;
}

void MarkerItems::remove(QCPAbstractItem* item)
{
    TessalinePlot& plot = m_pointer.plot();
    if (!item || !plot.hasItem(item))
        return;
    // This deletes the item, so the caller's pointer must not be used afterwards.
    plot.removeItem(item);
    m_pointer.host().redraw();
}
