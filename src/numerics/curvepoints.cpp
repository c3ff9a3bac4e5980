#include "numerics/curvepoints.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <iterator>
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
    setGraphPoints(graph, after);
    return true;
}

void setFinitePoints(QCPGraph* graph, const NumericPoints& points)
{
    const auto finite = [](const NumericPoint& p) { return std::isfinite(p.key) && std::isfinite(p.value); };
    if (std::all_of(points.cbegin(), points.cend(), finite)) {
        setGraphPoints(graph, points);
        return;
    }
    NumericPoints kept;
    kept.reserve(points.size());
    std::copy_if(points.cbegin(), points.cend(), std::back_inserter(kept), finite);
    setGraphPoints(graph, kept);
}
