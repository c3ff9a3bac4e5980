/*
 * Runs arrow filters on a list given by the caller, with the main window wrapped in a
 * WorkbenchArrowHost to supply what they need.
 */
#include "arrows/workbencharrowlists.h"

#include "app/vorlixworkbench.h"
#include "arrows/arrowfilters.h"
#include "arrows/arrowlist.h"
#include "arrows/workbencharrowhost.h"

void optimizeAllArrowItems(ArrowList& list, VorlixWorkbench* vorlix)
{
    if (!vorlix)
        return;
    WorkbenchArrowHost host(vorlix);
    ArrowFilters::optimizeArrowItems_byTalvik88Method(list, host);
    // One redraw after the whole list has been handled.
    vorlix->replot();
}

void setId_andDefaultStartEndName_andExtractProfileTraits(ArrowList& list, VorlixWorkbench* vorlix,
                                                         int actionId, QString srcCurveName,
                                                         QString desCurveName)
{
    // Ids and names are filled in even without a window, and before the traits, which are taken
    // from the arrows' curves.
    list.setId_andStartEndCurveName_ifEmpty(actionId, srcCurveName, desCurveName);
    if (vorlix)
        ArrowFilters::extractArrowProfileTraits_byTalvik88Method(list, WorkbenchArrowHost(vorlix));
}
