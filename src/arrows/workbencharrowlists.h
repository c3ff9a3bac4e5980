#pragma once

#include <QString>

class ArrowList;
class VorlixWorkbench;

// (least form) The main window's operations on its single-action arrow
// list that the arrow optimisation serves, over the list it passes: the
// window's slots optimizeAllArrowItems() and
// setId_andDefaultStartEndName_andExtractProfileTraits() forward here with
// singleActionArrowList once the window keeps its arrow lists.

// Every arrow moved onto its best trait patterns; those that find none, or
// fail the correlation test, are taken off the chart and deleted.
void optimizeAllArrowItems(ArrowList& list, VorlixWorkbench* vorlix);
// An action id below 1, and a curve name that is empty or "empty", take the
// given ones; then every arrow's fifty-point trait points are taken from
// its curves.
void setId_andDefaultStartEndName_andExtractProfileTraits(ArrowList& list, VorlixWorkbench* vorlix,
                                                         int actionId, QString srcCurveName,
                                                         QString desCurveName);
