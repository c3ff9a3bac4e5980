#include "app/vorlixworkbench.h"

#include <QDebug>

#include "interaction/keymap.h"
#include "platform/debugchannel.h"

// The window's keyboard: the shortcuts, the key handler and the arrow-key
// nudges live in KeyMap; these keep the names that keys and windows call.

void VorlixWorkbench::createShortcuts()
{
    keyShortcuts = KeyMap(this).createShortcuts();
}

void VorlixWorkbench::keyPressEvent(QKeyEvent* event)
{
    KeyMap(this).keyPress(event);
}

void VorlixWorkbench::shift_LegendClickedGraph_Up() { KeyMap(this).nudge(NudgeRules::Up); }
void VorlixWorkbench::shift_LegendClickedGraph_Down() { KeyMap(this).nudge(NudgeRules::Down); }
void VorlixWorkbench::shift_LegendClickedGraph_BigUp() { KeyMap(this).nudge(NudgeRules::BigUp); }
void VorlixWorkbench::shift_LegendClickedGraph_BigDown() { KeyMap(this).nudge(NudgeRules::BigDown); }
void VorlixWorkbench::shift_LegendClickedGraph_Right() { KeyMap(this).nudge(NudgeRules::Right); }
void VorlixWorkbench::shift_LegendClickedGraph_Left() { KeyMap(this).nudge(NudgeRules::Left); }
void VorlixWorkbench::shift_LegendClickedGraph_BigRight() { KeyMap(this).nudge(NudgeRules::BigRight); }
void VorlixWorkbench::shift_LegendClickedGraph_BigLeft() { KeyMap(this).nudge(NudgeRules::BigLeft); }

void VorlixWorkbench::addRandomGraph() { KeyMap(this).addRandomGraph(); }

// Reached by no key or menu.
void VorlixWorkbench::press_key_2() {}
void VorlixWorkbench::press_key_4() {}
void VorlixWorkbench::press_key_6() {}

void VorlixWorkbench::press_key_3()
{
    qCDebug(lcTrace) << "void VorlixWorkbench::press_key_3()";
    if (!isReleaseBuild)
        replot();
}
