#include "app/vorlixworkbench.h"

// Targets of keys and menu entries whose operations belong to the alignment service:
// each is wired and does nothing until its operation replaces it here.

// (least form) Developer runs of the alignment service: they return at once,
// as they do in the delivered build.
void VorlixWorkbench::press_key_0() {}
void VorlixWorkbench::press_key_1() {}
void VorlixWorkbench::press_key_9() {}
void VorlixWorkbench::test() {}
void VorlixWorkbench::buildRewindArrowDataAndCoppespondingFolderStructure() {}
void VorlixWorkbench::moveRewindedArrowDataToPresetDirectory() {}

// (least form) The result packages of "File" > "Export" are written by the
// alignment service.
void VorlixWorkbench::on_actionNormal_triggered() {}
void VorlixWorkbench::on_actionNegtive_triggered() {}
void VorlixWorkbench::on_actionFour_Yuan_triggered() {}
