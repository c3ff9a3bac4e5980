#include "numerics/curvepoints.h"

#include "plot/chartwidget.h"
#include <QDebug>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "numerics/curvetransform.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

NumericPoints curvePoints(const QCPGraph* graph)
{
    NumericPoints points;
    if (!graph || graph->data()->isEmpty())
        return points;
    // The chart keeps its points as pairs of doubles in one block: copied
    // as one block, not point by point.
    static_assert(sizeof(NumericPoint) == sizeof(QCPGraphData) &&
                      std::is_trivially_copyable<QCPGraphData>::value &&
                      offsetof(QCPGraphData, key) == offsetof(NumericPoint, key) &&
                      offsetof(QCPGraphData, value) == offsetof(NumericPoint, value),
                  "a chart point and a numeric point share one layout");
    const auto data = graph->data();
    points.resize(data->size());
    std::memcpy(static_cast<void*>(points.data()), &*data->constBegin(),
                sizeof(NumericPoint) * points.size());
    return points;
}

bool installTransformedPoints(QCPGraph* graph, const NumericPoints& before,
                              const NumericPoints& after)
{
    if (!graph)
        return false;
    if (!CurveTransform::keepsFinite(before, after)) {
        qCDebug(lcTrace) << "transform refused, it would leave values that are no numbers:"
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
