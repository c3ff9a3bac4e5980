#include "numerics/curvepoints.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>

#include "plot/chartwidget.h"

#include "numerics/curvetransform.h"
#include "platform/debugchannel.h"
#include "platform/parallelwork.h"
#include "plot/graphdata.h"

namespace {
void reportRefusedTransform(const QCPGraph* graph)
{
    qCDebug(lcTrace) << "transform refused, it would leave values that are no numbers:"
                     << graph->name();
}
} // namespace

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
        reportRefusedTransform(graph);
        return false;
    }
    setGraphPoints(graph, after);
    return true;
}

bool shiftKeysInPlace(QCPGraph* graph, double delta)
{
    if (!graph)
        return false;
    QCPGraphDataContainer* data = graph->data().data();
    if (data->isEmpty())
        return true;
    // The keys are finite and rising: when the first and the last stay
    // numbers, every key between does, and the order stays.
    const double first = data->constBegin()->key - delta;
    const double last = (data->constEnd() - 1)->key - delta;
    if (!std::isfinite(first) || !std::isfinite(last)) {
        reportRefusedTransform(graph);
        return false;
    }
    for (auto it = data->begin(), end = data->end(); it != end; ++it)
        it->key -= delta;
    return true;
}

bool shiftValuesInPlace(QCPGraph* graph, double delta, double left, double right, bool logAxis)
{
    if (!graph)
        return false;
    QCPGraphDataContainer* data = graph->data().data();
    const auto byKey = [](const QCPGraphData& p, double key) { return p.key < key; };
    const auto from = std::lower_bound(data->constBegin(), data->constEnd(), left, byKey);
    auto to = from;
    while (to != data->constEnd() && to->key <= right)
        ++to;
    for (auto it = from; it != to; ++it)
        if (std::isfinite(it->value) &&
            !std::isfinite(CurveTransform::shiftValue(it->value, delta, logAxis))) {
            reportRefusedTransform(graph);
            return false;
        }
    if (from == to)
        return true;
    const int first = int(from - data->constBegin());
    const int count = int(to - from);
    // Writing detaches points that an undo snapshot still shares.
    auto it = data->begin() + first;
    for (int i = 0; i < count; ++i, ++it)
        it->value = CurveTransform::shiftValue(it->value, delta, logAxis);
    return true;
}

namespace {
// Below this many points a group is mapped on one thread.
constexpr qint64 parallelPoints = 200000;

// Whether the map leaves every one of the ordered keys a number. Within one
// of its forms the map never reverses the order of two keys, so what the
// first and the last key of a form become bounds what the keys between
// become: two keys a form tells all.
template <typename KeyMap>
bool keepsOrderedKeysFinite(const QVector<double>& keys, const KeyMap& map)
{
    const double* const begin = keys.constData();
    const double* const end = begin + keys.size();
    const double* from = begin;
    const auto formKeepsFinite = [&](const double* to) {
        return to == from || (std::isfinite(map(*from)) && std::isfinite(map(*(to - 1))));
    };
    // A key takes the first form whose limit it is below, as the map tests.
    for (const double limit : map.formLimits()) {
        const double* to = std::max(
            from, std::partition_point(begin, end, [limit](double key) { return key < limit; }));
        if (!formKeepsFinite(to))
            return false;
        from = to;
    }
    return formKeepsFinite(end);
}

// The target's keys become the mapped kept keys where they are, in one pass
// over the target and the kept keys; false, leaving every key written, when
// the new keys do not rise.
template <typename KeyMap>
bool writeMappedKeys(QCPGraphDataContainer* to, const QVector<double>& keys, const KeyMap& shared)
{
    // A copy of its own: the map's numbers stay in registers, where the
    // points written could otherwise be the map's own memory.
    const KeyMap map = shared;
    const double* in = keys.constData();
    bool ascending = true;
    double previous = -std::numeric_limits<double>::infinity();
    for (auto out = to->begin(), end = to->end(); out != end; ++out, ++in) {
        const double key = map(*in);
        ascending &= previous < key;
        previous = key;
        out->key = key;
    }
    return ascending;
}

template <typename KeyMap>
bool installKeysMappedBy(QCPGraph* target, const QCPGraph* source,
                         const KeyColumns::Column* sourceKeys, const KeyMap& map)
{
    if (!target || !source)
        return false;
    const QCPGraphDataContainer* from = source->data().data();
    QCPGraphDataContainer* to = target->data().data();
    if (sourceKeys && sourceKeys->ordered && to != from && to->size() == from->size() &&
        sourceKeys->keys.size() == from->size()) {
        if (!keepsOrderedKeysFinite(sourceKeys->keys, map)) {
            reportRefusedTransform(target);
            return false;
        }
        if (writeMappedKeys(to, sourceKeys->keys, map))
            return true;
        // Keys that meet: the curve is built anew from the source below.
    }
    // First the check: every key stays a number, and whether they still rise.
    bool ascending = true;
    double previous = -std::numeric_limits<double>::infinity();
    for (auto it = from->constBegin(); it != from->constEnd(); ++it) {
        const double key = map(it->key);
        if (std::isfinite(it->key) && !std::isfinite(key)) {
            reportRefusedTransform(target);
            return false;
        }
        ascending = ascending && previous < key;
        previous = key;
    }
    if (ascending && to != from && to->size() == from->size()) {
        // The target's own points are rewritten: no new memory at each step.
        auto out = to->begin();
        for (auto it = from->constBegin(); it != from->constEnd(); ++it, ++out) {
            out->key = map(it->key);
            out->value = it->value;
        }
        return true;
    }
    QVector<QCPGraphData> points;
    points.reserve(from->size());
    QCPGraphData p;
    for (auto it = from->constBegin(); it != from->constEnd(); ++it) {
        p.key = map(it->key);
        p.value = it->value;
        points.append(p);
    }
    to->set(ascending ? std::move(points) : uniqueKeyPoints(std::move(points)), true);
    return true;
}
} // namespace

bool installMappedKeys(QCPGraph* target, const QCPGraph* source,
                       const CurveTransform::ThreeLineKeyMap& map)
{
    return installKeysMappedBy(target, source, nullptr, map);
}

bool installMappedKeys(QCPGraph* target, const QCPGraph* source,
                       const CurveTransform::OneLineKeyMap& map)
{
    return installKeysMappedBy(target, source, nullptr, map);
}

void installMappedKeys(const QVector<MappedCurve>& curves,
                       const CurveTransform::ThreeLineKeyMap& map)
{
    qint64 points = 0;
    for (const MappedCurve& curve : curves)
        if (curve.source)
            points += curve.source->data()->size();
    // Each curve writes its own target's points only.
    ParallelWork::forEach(
        curves.size(),
        [&](int i) {
            const MappedCurve& curve = curves.at(i);
            installKeysMappedBy(curve.target, curve.source, curve.sourceKeys, map);
        },
        points, parallelPoints);
}

void setFinitePoints(QCPGraph* graph, const NumericPoints& points)
{
    const auto finite = [](const NumericPoint& p) {
        return std::isfinite(p.key) && std::isfinite(p.value);
    };
    if (std::all_of(points.cbegin(), points.cend(), finite)) {
        setGraphPoints(graph, points);
        return;
    }
    NumericPoints kept;
    kept.reserve(points.size());
    std::copy_if(points.cbegin(), points.cend(), std::back_inserter(kept), finite);
    setGraphPoints(graph, kept);
}
