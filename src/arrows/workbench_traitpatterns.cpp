/*
 * Hands the window's curves and arrows to TraitPatternSearch, which does the searching. Curves are
 * passed as views, and the window itself is reached through a temporary WorkbenchArrowHost that
 * lives for one call.
 */
#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/traitpatternsearch.h"
#include "app/workbencharrowhost.h"

NumericPoints VorlixWorkbench::resamplingCurveByDotDistance(QCPGraph* curve, double dotDistance)
{
    return TraitPatternSearch::resamplingCurveByDotDistance(WorkbenchArrowHost::curveOf(curve).view,
                                                            dotDistance);
}

QList<TraitPattern> VorlixWorkbench::getTraitPatternList_compareToArrowData(ArrowData* arrowData,
                                                                            QString compareArea)
{
    // The arrow is passed on by reference, so a null pointer is answered here with an empty list.
    if (!arrowData)
        return {};
    return TraitPatternSearch::getTraitPatternList_compareToArrowData(
        *arrowData, WorkbenchArrowHost(this), compareArea);
}

TraitPattern VorlixWorkbench::extractBestPattern_compareToArrowData(ArrowData* arrowData,
                                                                    QString compareArea)
{
    // A null arrow gives a default-constructed pattern, so the caller gets a value in either case.
    if (!arrowData)
        return TraitPattern();
    return TraitPatternSearch::extractBestPattern_compareToArrowData(
        *arrowData, WorkbenchArrowHost(this), compareArea);
}
