/*
 * Looks up an arrow's start and end curves through the host and hands their views to the chosen
 * extraction method of the arrow, which does the actual work.
 */
#include "arrows/arrowtraits.h"

#include "arrows/arrowdata.h"
#include "arrows/arrowhost.h"

namespace {

template <class Extract>
void extractOverCurves(ArrowData* arrow, const ArrowHost& curves, Extract extract)
{
    if (!arrow)
        return;
    const ArrowCurve start = curves.findCurve(arrow->getStartCurveName());
    const ArrowCurve end = curves.findCurve(arrow->getEndCurveName());
    // Both curves are needed, so with one missing the arrow keeps its earlier trait points.
    if (!start.found || !end.found)
        return;
    (arrow->*extract)(start.view, end.view);
}

} // namespace

void extractArrowProfileTraits(ArrowData* arrow, const ArrowHost& curves)
{
    extractOverCurves(arrow, curves, &ArrowData::extractArrowProfileTraits);
}

void extractArrowProfileTraits_byTalvik88Method(ArrowData* arrow, const ArrowHost& curves)
{
    extractOverCurves(arrow, curves, &ArrowData::extractArrowProfileTraits_byTalvik88Method);
}
