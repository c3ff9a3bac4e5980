#include "arrows/arrowtraits.h"

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "plot/graphdata.h"

namespace {

bool hasLogValueAxis(const QCPGraph* graph)
{
    return graph->valueAxis() && graph->valueAxis()->scaleType() == QCPAxis::stLogarithmic;
}

bool hasLogKeyAxis(const QCPGraph* graph)
{
    return graph->keyAxis() && graph->keyAxis()->scaleType() == QCPAxis::stLogarithmic;
}

CurveView traitCurveView(const QCPGraph* graph)
{
    return curveView(graph, hasLogKeyAxis(graph), hasLogValueAxis(graph));
}

template <class Extract>
void extractOverCurves(ArrowData* arrow, VorlixWorkbench* vorlix, Extract extract)
{
    if (!arrow || !vorlix)
        return;
    QCPGraph* start = vorlix->findGraph(arrow->getStartCurveName());
    QCPGraph* end = vorlix->findGraph(arrow->getEndCurveName());
    if (!start || !end)
        return;
    (arrow->*extract)(traitCurveView(start), traitCurveView(end));
}

} // namespace

void extractArrowProfileTraits(ArrowData* arrow, VorlixWorkbench* vorlix)
{
    extractOverCurves(arrow, vorlix, &ArrowData::extractArrowProfileTraits);
}

void extractArrowProfileTraits_byTalvik88Method(ArrowData* arrow, VorlixWorkbench* vorlix)
{
    extractOverCurves(arrow, vorlix, &ArrowData::extractArrowProfileTraits_byTalvik88Method);
}
