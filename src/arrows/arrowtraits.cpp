#include "arrows/arrowtraits.h"

#include "arrows/arrowdata.h"
#include "app/workbencharrowhost.h"

namespace {

template <class Extract>
void extractOverCurves(ArrowData* arrow, VorlixWorkbench* vorlix, Extract extract)
{
    if (!arrow || !vorlix)
        return;
    const WorkbenchArrowHost host(vorlix);
    const ArrowCurve start = host.findCurve(arrow->getStartCurveName());
    const ArrowCurve end = host.findCurve(arrow->getEndCurveName());
    if (!start.found || !end.found)
        return;
    (arrow->*extract)(start.view, end.view);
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
