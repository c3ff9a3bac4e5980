#include "app/vorlixworkbench.h"

// Keys whose operations belong to later parts of the program: each key is
// wired and does nothing until its operation replaces the empty slot here.

void VorlixWorkbench::createArrow_byShortCutKey_A() {}
void VorlixWorkbench::rewindArrow_byShortCutKey_R() {}
void VorlixWorkbench::shiftRewindArrow_byShortCutKey_ShiftR() {}
void VorlixWorkbench::on_Key_Delete_pressed() {}
void VorlixWorkbench::on_actionRemove_ALL_triggered() {}
void VorlixWorkbench::on_actionRemove_ALL_CurveLabelReference_triggered() {}
