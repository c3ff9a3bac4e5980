#pragma once

#include <QList>

#include "numerics/numericpoint.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"

// Small point helpers shared by the main window's feature-point slots.

// The point the searches give when they find nothing.
inline QCPGraphData defaultFeaturePoint()
{
    return QCPGraphData(-1.0, -1.0);
}

inline bool graphHoldsPoints(const QCPGraph* graph)
{
    return graph && !graph->data()->isEmpty();
}

// The point of that index; the index must lie inside the curve.
inline QCPGraphData graphPointAt(const QCPGraph* graph, int index)
{
    return *(graph->data()->constBegin() + index);
}

// The point of an index search, or the default point for no index.
inline QCPGraphData graphPointOrDefault(const QCPGraph* graph, int index)
{
    if (!graph || index < 0 || index >= graph->data()->size())
        return defaultFeaturePoint();
    return graphPointAt(graph, index);
}

// The index of an iterator into the graph's points; -1 when it is none of them.
inline int graphIndexOf(const QCPGraph* graph, QCPGraphDataContainer::const_iterator i)
{
    if (!graph || !i)
        return -1;
    const auto begin = graph->data()->constBegin();
    const auto end = graph->data()->constEnd();
    return (i >= begin && i < end) ? int(i - begin) : -1;
}

// Keys and values of chart points, for the core's point arithmetic.
inline NumericPoints numericPointsOf(const QList<QCPGraphData>& points)
{
    NumericPoints out;
    out.reserve(points.size());
    for (const QCPGraphData& p : points)
        out.append({p.key, p.value});
    return out;
}
