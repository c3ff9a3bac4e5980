#include "app/vorlixworkbench.h"

#include "chart/curveremoval.h"

// Curve removal lives in CurveRemoval; these keep the names that the menus,
// the keys, the file readers and other windows call.

void VorlixWorkbench::removeSelectedGraph() { CurveRemoval(this).removeSelected(); }
void VorlixWorkbench::on_actionRemove_selected_triggered() { CurveRemoval(this).removeSelected(); }
void VorlixWorkbench::on_Key_Delete_pressed() { CurveRemoval(this).removeSelectedItems(); }
void VorlixWorkbench::on_actionRemove_ALL_triggered() { CurveRemoval(this).removeAll(); }
void VorlixWorkbench::on_actionRemove_ALL_CurveLabelReference_triggered() { CurveRemoval(this).removeEverything(); }
void VorlixWorkbench::removeHiddenGraphs() { CurveRemoval(this).removeHidden(); }
