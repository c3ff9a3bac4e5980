#include "app/vorlixworkbench.h"

// Keys whose operations belong to later parts of the program: each key is
// wired and does nothing until its operation replaces the empty slot here.

// (least form) Delete removes the selected arrows; the selected curves,
// lines and labels go with the curve removal.
void VorlixWorkbench::on_Key_Delete_pressed()
{
    deleteSelectedArrowItems();
}
void VorlixWorkbench::on_actionRemove_ALL_triggered() {}
void VorlixWorkbench::on_actionRemove_ALL_CurveLabelReference_triggered() {}
