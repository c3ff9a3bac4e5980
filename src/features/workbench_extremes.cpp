#include "app/vorlixworkbench.h"

// ===== Feature points: extremes (least form) =====

namespace {
// The first point in key order whose value beats every earlier one.
template <typename Better>
QCPGraphData extremePoint(QCPGraph* graph, Better better)
{
    QCPGraphData best;
    if (!graph || graph->data()->isEmpty())
        return best;
    auto it = graph->data()->constBegin();
    best = *it;
    for (++it; it != graph->data()->constEnd(); ++it)
        if (better(it->value, best.value))
            best = *it;
    return best;
}
} // namespace

QCPGraphData VorlixWorkbench::getHighestPoint(QCPGraph* graph)
{
    return extremePoint(graph, std::greater<double>());
}

QCPGraphData VorlixWorkbench::getLowestPoint(QCPGraph* graph)
{
    return extremePoint(graph, std::less<double>());
}
