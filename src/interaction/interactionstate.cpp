/*
 * Decides what a move action, a set of selected axis lines or a mode number means, without
 * touching any widget. The static functions are plain look-ups; the others write the lock and the
 * shift and magnify flags, and checkMoveAction returns its row so that the caller can select the
 * matching axis lines.
 */
#include "interaction/interactionstate.h"

InteractionState::MoveActionRow InteractionState::moveActionRow(MoveAction action)
{
    switch (action) {
    case ShiftOnX:
        return {true, false, true, false, lockHorizontal};
    case ShiftOnY:
        return {true, false, false, true, lockVertical};
    case MagnifyOnX:
        return {false, true, true, false, lockHorizontal};
    case MagnifyOnY:
        return {false, true, false, true, lockVertical};
    case NoMoveAction:
        break;
    }
    return {false, false, false, false, lockFree};
}

int InteractionState::lockStateFromAxisLines(bool y2Selected, bool xSelected, bool y1Selected)
{
    // Y2 is asked first, and Y1 then no longer counts: Y2 with x gives lockFree, Y2 without x
    // gives lockVertical.
    if (y2Selected)
        return xSelected ? lockFree : lockVertical;
    if (xSelected)
        return y1Selected ? lockFree : lockHorizontal;
    return y1Selected ? lockVertical : lockFree;
}

QString InteractionState::modeName(int mode)
{
    switch (mode) {
    case mWindow:
        return QStringLiteral("mWindow");
    case mCurveShift:
        return QStringLiteral("mCurveShift");
    case mCurveMagnify:
        return QStringLiteral("mCurveMagnify");
    case mPoint:
        return QStringLiteral("mPoint");
    default:
        return QString();
    }
}

InteractionState::MoveActionRow InteractionState::checkMoveAction(MoveAction action)
{
    if (action == NoMoveAction) {
        freeAxes();
        return moveActionRow(NoMoveAction);
    }
    const MoveActionRow row = moveActionRow(action);
    checkedMoveAction = action;
    canBeShifted = row.canBeShifted;
    canBeMagnified = row.canBeMagnified;
    lockState = row.lockState;
    return row;
}

void InteractionState::uncheckMoveAction(MoveAction action)
{
    // Another action's mark survives, but the lock and flags are cleared either way, so the old
    // action must be unchecked before the new one is checked.
    if (checkedMoveAction == action)
        checkedMoveAction = NoMoveAction;
    freeAxes();
}

void InteractionState::freeAxes()
{
    lockState = lockFree;
    canBeShifted = false;
    canBeMagnified = false;
}
