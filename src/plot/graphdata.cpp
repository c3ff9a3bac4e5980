#include "plot/graphdata.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {
// The working copies on every chart; a copy leaves the set when it is destroyed,
// so a later graph at the same address is no working copy.
QSet<const QObject*>& workingCopies()
{
    static QSet<const QObject*> copies;
    return copies;
}
} // namespace

QVector<QCPGraphData> uniqueKeyPoints(QVector<QCPGraphData> points)
{
    // Measured profiles arrive with strictly rising keys: hand them on
    // untouched, without rewriting every point.
    const auto firstOutOfOrder = std::adjacent_find(
        points.cbegin(), points.cend(),
        [](const QCPGraphData& a, const QCPGraphData& b) { return !(a.key < b.key); });
    if (firstOutOfOrder == points.cend() && (points.isEmpty() || !std::isnan(points.constFirst().key)))
        return points;
    points.erase(std::remove_if(points.begin(), points.end(),
                                [](const QCPGraphData& p) { return std::isnan(p.key); }),
                 points.end());
    const auto byKey = [](const QCPGraphData& a, const QCPGraphData& b) { return a.key < b.key; };
    if (!std::is_sorted(points.begin(), points.end(), byKey))
        std::stable_sort(points.begin(), points.end(), byKey);
    // Keep the last point of each run of equal keys.
    int out = 0;
    for (int i = 0; i < points.size(); ++i) {
        if (i + 1 < points.size() && points[i + 1].key == points[i].key)
            continue;
        points[out++] = points[i];
    }
    points.resize(out);
    return points;
}

void setGraphPoints(QCPGraph* graph, QVector<QCPGraphData> points)
{
    if (!graph)
        return;
    graph->data()->set(uniqueKeyPoints(std::move(points)), true);
}

void setGraphData(QCPGraph* graph, const QVector<double>& keys, const QVector<double>& values)
{
    const int n = std::min(keys.size(), values.size());
    QVector<QCPGraphData> points(n);
    for (int i = 0; i < n; ++i)
        points[i] = QCPGraphData(keys[i], values[i]);
    setGraphPoints(graph, std::move(points));
}

CurveView curveView(const QCPGraph* graph, bool xLog, bool yLog)
{
    if (!graph)
        return CurveView::ofPoints<QCPGraphData>(nullptr, 0, xLog, yLog);
    return CurveView::ofPoints(graph->data()->constBegin(), graph->data()->size(), xLog, yLog);
}

double firstKey(const QCPGraph* graph)
{
    return graph->data()->constBegin()->key;
}

double lastKey(const QCPGraph* graph)
{
    return (graph->data()->constEnd() - 1)->key;
}

void markWorkingCopy(QCPGraph* graph)
{
    if (!graph || workingCopies().contains(graph))
        return;
    workingCopies().insert(graph);
    QObject::connect(graph, &QObject::destroyed,
                     [](QObject* gone) { workingCopies().remove(gone); });
    graph->removeFromLegend();
}

bool isWorkingCopy(const QCPAbstractPlottable* plottable)
{
    return plottable && workingCopies().contains(plottable);
}

QList<QCPGraph*> curveGraphs(const QCustomPlot* plot)
{
    QList<QCPGraph*> graphs;
    if (!plot)
        return graphs;
    const int count = plot->graphCount();
    graphs.reserve(count);
    const bool anyCopy = !workingCopies().isEmpty();
    for (int i = 0; i < count; ++i) {
        QCPGraph* graph = plot->graph(i);
        if (!anyCopy || !isWorkingCopy(graph))
            graphs.append(graph);
    }
    return graphs;
}
