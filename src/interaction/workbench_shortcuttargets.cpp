#include "app/vorlixworkbench.h"

// Keys whose operations belong to later parts of the program: each key is
// wired and does nothing until its operation replaces the empty slot here.

void VorlixWorkbench::toggleMarker() {}
void VorlixWorkbench::show_AllCurve() {}
void VorlixWorkbench::hide_AllCurve() {}
void VorlixWorkbench::setLegendClickedCurveVisible() {}
void VorlixWorkbench::setLegendClickedCurveHidden() {}
void VorlixWorkbench::setCurveVisible() {}
void VorlixWorkbench::setCurveHidden() {}
void VorlixWorkbench::setElementCurveVisible() {}
void VorlixWorkbench::setElementCurveHidden() {}
void VorlixWorkbench::shift_LegendClickedGraph_Up() {}
void VorlixWorkbench::shift_LegendClickedGraph_Down() {}
void VorlixWorkbench::shift_LegendClickedGraph_BigUp() {}
void VorlixWorkbench::shift_LegendClickedGraph_BigDown() {}
void VorlixWorkbench::shift_LegendClickedGraph_Right() {}
void VorlixWorkbench::shift_LegendClickedGraph_Left() {}
void VorlixWorkbench::shift_LegendClickedGraph_BigRight() {}
void VorlixWorkbench::shift_LegendClickedGraph_BigLeft() {}
void VorlixWorkbench::selectLastGraphGroup() {}
void VorlixWorkbench::extendCurve_byShortCutKey_E() {}
void VorlixWorkbench::createArrow_byShortCutKey_A() {}
void VorlixWorkbench::rewindArrow_byShortCutKey_R() {}
void VorlixWorkbench::shiftRewindArrow_byShortCutKey_ShiftR() {}
void VorlixWorkbench::createVertical_Line_byMousePos() {}
void VorlixWorkbench::createHorizon_Line_byMousePos() {}
void VorlixWorkbench::createHorizon_Line_Y2_byMousePos() {}
void VorlixWorkbench::duplicateSplitLine() {}
void VorlixWorkbench::on_actionClassify_triggered() {}
void VorlixWorkbench::on_actionAuto_Grouping_triggered() {}
void VorlixWorkbench::renew_ui_theme() {}
void VorlixWorkbench::on_Key_Delete_pressed() {}
void VorlixWorkbench::on_actionRemove_ALL_triggered() {}
void VorlixWorkbench::on_actionRemove_ALL_CurveLabelReference_triggered() {}
void VorlixWorkbench::deGroup() {}
void VorlixWorkbench::can_be_shifted_on_X_ShortCut_Pressed() {}
void VorlixWorkbench::can_be_shifted_on_Y_ShortCut_Pressed() {}
void VorlixWorkbench::can_be_magnified_on_X_ShortCut_Pressed() {}
void VorlixWorkbench::can_be_magnified_on_Y_ShortCut_Pressed() {}
