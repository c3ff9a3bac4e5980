/*
 * Copies a graph's keys into one contiguous vector filed under the graph's address, noting on the
 * way whether they are finite and never descend. The lookup compares only the count and the two
 * end keys, so take() has to run again whenever inner keys change.
 */
#include "numerics/keycolumns.h"

#include <cmath>

#include "plot/chartwidget.h"

void KeyColumns::take(const QCPGraph* graph)
{
    if (!graph)
        return;
    const QCPGraphDataContainer* data = graph->data().data();
    Column column;
    column.keys.resize(data->size());
    double* out = column.keys.data();
    bool ordered = true;
    // Minus infinity lets the first finite key pass the order test, however low it is.
    double previous = -HUGE_VAL;
    for (auto it = data->constBegin(); it != data->constEnd(); ++it, ++out) {
        *out = it->key;
        // A NaN fails both tests.
        ordered = ordered && std::isfinite(it->key) && !(it->key < previous);
        previous = it->key;
    }
    column.ordered = ordered;
    m_columns.insert(graph, std::move(column));
}

void KeyColumns::clear()
{
    m_columns.clear();
}

const KeyColumns::Column* KeyColumns::find(const QCPGraph* graph) const
{
    const auto it = m_columns.constFind(graph);
    if (it == m_columns.constEnd() || !graph)
        return nullptr;
    // A graph made anew where a kept one was has other points.
    const QCPGraphDataContainer* data = graph->data().data();
    if (it->keys.size() != data->size())
        return nullptr;
    if (!data->isEmpty() && (it->keys.constFirst() != data->constBegin()->key ||
                             it->keys.constLast() != (data->constEnd() - 1)->key))
        return nullptr;
    return &*it;
}
