#include "numerics/curvepoints.h"

#include <QDebug>
#include <cmath>
#include "plot/chartwidget.h"

#include "numerics/curvetransform.h"
#include "plot/graphdata.h"

NumericPoints curvePoints(const QCPGraph* graph)
{
    NumericPoints points;
    if (!graph)
        return points;
    points.reserve(graph->data()->size());
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        points.append({it->key, it->value});
    return points;
}

namespace {
void setPoints(QCPGraph* graph, const NumericPoints& points, bool finiteOnly)
{
    QVector<QCPGraphData> data;
    data.reserve(points.size());
    for (const NumericPoint& p : points)
        if (!finiteOnly || (std::isfinite(p.key) && std::isfinite(p.value)))
            data.append(QCPGraphData(p.key, p.value));
    setGraphPoints(graph, std::move(data));
}
} // namespace

bool installTransformedPoints(QCPGraph* graph, const NumericPoints& before,
                              const NumericPoints& after)
{
    if (!graph)
        return false;
    if (!CurveTransform::keepsFinite(before, after)) {
        qDebug() << "transform refused, it would leave values that are no numbers:"
                 << graph->name();
        return false;
    }
    setPoints(graph, after, false);
    return true;
}

void setFinitePoints(QCPGraph* graph, const NumericPoints& points)
{
    if (graph)
        setPoints(graph, points, true);
}
