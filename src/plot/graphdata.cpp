#include "plot/graphdata.h"

#include <QPointer>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A chart keeps the set of its working copies, so nothing is shared between
// the charts of several main windows.
const char* const workingCopiesOfPlot = "tessalineWorkingCopies";

void setWorkingCopy(QObject* plot, const QObject* graph, bool copy)
{
    if (!plot)
        return;
    QSet<quintptr> copies = plot->property(workingCopiesOfPlot).value<QSet<quintptr>>();
    if (copy)
        copies.insert(quintptr(graph));
    else
        copies.remove(quintptr(graph));
    plot->setProperty(workingCopiesOfPlot, QVariant::fromValue(copies));
}
} // namespace

WorkingCopySet::WorkingCopySet(const QCustomPlot* plot)
{
    if (plot)
        m_copies = plot->property(workingCopiesOfPlot).value<QSet<quintptr>>();
}

QVector<QCPGraphData> uniqueKeyPoints(QVector<QCPGraphData> points)
{
    // Measured profiles arrive with strictly rising keys: hand them on
    // untouched, without rewriting every point.
    const auto firstOutOfOrder = std::adjacent_find(
        points.cbegin(), points.cend(),
        [](const QCPGraphData& a, const QCPGraphData& b) { return !(a.key < b.key); });
    if (firstOutOfOrder == points.cend() &&
        (points.isEmpty() || !std::isnan(points.constFirst().key)))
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

QVector<QCPGraphData> pointRoom(int count)
{
    // The chart's points are a plain type: the room is made at its size
    // without a constructor run or a fill for each point (a sized QVector
    // would run the points' out-of-line constructor once for each), since
    // every point is written before anything reads it.
    static_assert(!QTypeInfo<QCPGraphData>::isComplex, "points written without being made");
    if (count <= 0)
        return {};
    QTypedArrayData<QCPGraphData>* room = QTypedArrayData<QCPGraphData>::allocate(count);
    Q_CHECK_PTR(room);
    room->size = count;
    return QVector<QCPGraphData>(QArrayDataPointerRef<QCPGraphData>{room});
}

namespace {
// The container's own vector of points, which the chart library keeps to
// itself: a look at whether its buffer is shared, without the copy that a
// write would make of a shared one.
struct ContainerPoints : QCPGraphDataContainer
{
    static const QVector<QCPGraphData>& of(const QCPGraphDataContainer& data)
    {
        return data.*(&ContainerPoints::mData);
    }
};
} // namespace

bool pointsWritableInPlace(const QCPGraph* graph)
{
    return graph && ContainerPoints::of(*graph->data()).isDetached();
}

namespace {
// The name the plottable keeps, read where it keeps it.
struct PlottableName : QCPAbstractPlottable
{
    static const QString& of(const QCPAbstractPlottable& plottable)
    {
        return plottable.*(&PlottableName::mName);
    }
};
} // namespace

bool isNamed(const QCPAbstractPlottable* plottable, const QString& name)
{
    return plottable && PlottableName::of(*plottable) == name;
}

void setGraphPoints(QCPGraph* graph, QVector<QCPGraphData> points)
{
    if (!graph)
        return;
    graph->data()->set(uniqueKeyPoints(std::move(points)), true);
}

namespace {
// The container's storage built once, in one allocation, each point
// written once. point(i, &p) fills p with the i-th key and value.
template <typename Point> void setGraphPointsFrom(QCPGraph* graph, int n, Point point)
{
    if (!graph)
        return;
    QVector<QCPGraphData> data = pointRoom(n);
    QCPGraphData* p = data.data();
    bool ascending = true;
    double previous = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        point(i, p + i);
        // Also false for a key that is not a number.
        ascending &= previous < p[i].key;
        previous = p[i].key;
    }
    graph->data()->set(ascending ? std::move(data) : uniqueKeyPoints(std::move(data)), true);
}
} // namespace

void setGraphPoints(QCPGraph* graph, const NumericPoints& points)
{
    const NumericPoint* in = points.constData();
    setGraphPointsFrom(graph, points.size(), [in](int i, QCPGraphData* p) {
        p->key = in[i].key;
        p->value = in[i].value;
    });
}

void setGraphData(QCPGraph* graph, const QVector<double>& keys, const QVector<double>& values)
{
    const double* k = keys.constData();
    const double* v = values.constData();
    setGraphPointsFrom(graph, std::min(keys.size(), values.size()), [k, v](int i, QCPGraphData* p) {
        p->key = k[i];
        p->value = v[i];
    });
}

CurveView curveView(const QCPGraph* graph, bool xLog, bool yLog)
{
    if (!graph)
        return CurveView::ofPoints<QCPGraphData>(nullptr, 0, xLog, yLog);
    return CurveView::ofPoints(graph->data()->constBegin(), graph->data()->size(), xLog, yLog);
}

QVector<QCPGraphData> graphPoints(const QCPGraph* graph)
{
    return QVector<QCPGraphData>(graph->data()->constBegin(), graph->data()->constEnd());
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
    if (!graph || isWorkingCopy(graph))
        return;
    QPointer<QCustomPlot> plot = graph->parentPlot();
    setWorkingCopy(plot, graph, true);
    QObject::connect(graph, &QObject::destroyed,
                     [plot, graph]() { setWorkingCopy(plot, graph, false); });
    graph->removeFromLegend();
}

bool isWorkingCopy(const QCPAbstractPlottable* plottable)
{
    return plottable && WorkingCopySet(plottable->parentPlot()).contains(plottable);
}

int workingCopyCount(const QCustomPlot* plot)
{
    return WorkingCopySet(plot).size();
}

QCPGraph* newWorkingCopy(const QCPGraph* source, const QString& name)
{
    // The graph registers itself with the chart; the mark keeps it off the
    // legend and out of every curve list.
    auto* copy = new QCPGraph(source->keyAxis(), source->valueAxis());
    markWorkingCopy(copy);
    copy->setVisible(false);
    copy->setSelectable(QCP::stNone);
    copy->setName(name);
    return copy;
}

QList<QCPGraph*> curveGraphs(const QCustomPlot* plot)
{
    QList<QCPGraph*> graphs;
    if (!plot)
        return graphs;
    const int count = plot->graphCount();
    graphs.reserve(count);
    const WorkingCopySet copies(plot);
    for (int i = 0; i < count; ++i) {
        QCPGraph* graph = plot->graph(i);
        if (!copies.contains(graph))
            graphs.append(graph);
    }
    return graphs;
}

CurveDataVersion::CurveDataVersion(const QCPGraph* graph)
{
    if (!graph)
        return;
    m_container = graph->data();
    m_points = *m_container;
}

bool CurveDataVersion::isCurrentFor(const QCPGraph* graph) const
{
    if (!graph || !m_container || graph->data() != m_container)
        return false;
    // Equal first addresses of a held buffer: the same buffer, unwritten.
    return m_container->size() == m_points.size() &&
           m_container->constBegin() == m_points.constBegin();
}
