#pragma once

#include <QList>

#include "interaction/nudgerules.h"

class PointerInteraction;
class QKeyEvent;
class QShortcut;

// The main window's keyboard: the window-wide shortcuts in their fixed
// order, the key handler for the keys no shortcut takes, and the arrow-key
// nudges of the selected curves (or of the red point of the point editor).
// It keeps no state of its own: the shortcuts belong to the window.
class KeyMap
{
public:
    explicit KeyMap(PointerInteraction& pointer) : m_pointer(pointer) {}

    // Creates the shortcuts, parented to the window, and connects each to
    // the window's slots of its row in their order; returns them in the
    // order of creation.
    QList<QShortcut*> createShortcuts();

    // The key handler of the keys no shortcut takes.
    void keyPress(QKeyEvent* event);

    // One arrow-key nudge.
    void nudge(NudgeRules::Nudge nudge);

    // A curve of 50 random points, past the curve registry (a test aid).
    void addRandomGraph();

private:
    bool locked() const;
    void shiftSelectedValues(NudgeRules::Nudge nudge);

    PointerInteraction& m_pointer;
};
